pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// How many medals of a kind a car has. The kind is drawn as so many of three stars lit.
Rows {
    id: medals

    property int stars
    property alias text: count.text

    spacing: 4

    Item {
        height: 36

        Row {
            anchors.centerIn: parent

            Repeater {
                model: 3

                Icon {
                    required property int index
                    name: "star_filled"
                    size: 34
                    color: index < medals.stars ? Theme.primary : Theme.line
                }
            }
        }
    }
    Heading {
        id: count
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
}
