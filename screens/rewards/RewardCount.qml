import QtQuick
import Velmor

// What a reward is called, and how many of it, `text`, there are.
Item {
    property alias name: rewardName.text
    property alias text: count.text

    implicitHeight: 48

    Row {
        anchors.centerIn: parent
        spacing: 8

        Label {
            id: rewardName
            height: count.height
            rightPadding: 8
            bold: true
        }
        Label {
            height: count.height
            key: "reward_times"
            color: Theme.primary
        }
        Heading {
            id: count
            color: Theme.primary
        }
    }
}
