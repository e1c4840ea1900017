import QtQuick
import Velmor

// One `PageControlDot` for each page.
Row {
    property int count: 4

    spacing: 14

    Repeater {
        model: parent.count

        PageControlDot {}
    }
}
