pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// A fixed list of choices, one for each text key.
Rows {
    id: group

    property var keys: []
    property int currentIndex: -1

    signal chosen

    Repeater {
        model: group.keys

        ChoiceRow {
            required property int index
            required property string modelData

            key: modelData
            checked: index === group.currentIndex
            onToggled: {
                group.currentIndex = index;
                group.chosen();
            }
        }
    }
}
