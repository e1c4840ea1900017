pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// A rev counter for miles, with the count in its middle and what is left to the goal beneath.
Item {
    id: meter

    property color fill: Theme.primary
    property alias key: caption.key

    implicitHeight: 384

    Item {
        id: meterImage

        // The lit share of a whole turn. The dial covers 0.1 to 0.68 of it.
        property real value

        x: meter.width / 2
        y: 250

        Repeater {
            model: 40

            Item {
                id: spoke

                required property int index
                readonly property real share: 0.1 + 0.58 * (index + 0.5) / 40

                rotation: (share - 0.39) * 360

                Rectangle {
                    x: -6
                    y: -244
                    width: 12
                    height: 26 + spoke.index * 0.7
                    radius: 4
                    color: meterImage.value >= spoke.share ? meter.fill : Theme.line
                }
            }
        }
    }
    Caption {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
    }
    Heading {
        id: currentMile
        anchors.horizontalCenter: parent.horizontalCenter
        y: 146
        width: 340
        height: 136
        text: "-"
        size: 104
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
    }
    MileAmount {
        id: milesToGoal
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        key: "mile_to_goal"
    }
}
