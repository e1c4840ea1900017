import QtQuick
import Velmor

// Who did what and when, beside the car's picture.
Item {
    id: entry

    // The player's own entry rather than a friend's.
    property bool own
    property bool pictured: true
    property int inset
    property int endInset: inset
    property int lines: 1
    readonly property real textX: words.x
    readonly property real textBottom: words.y + words.height

    implicitHeight: Math.max(78, words.height) + 2 * inset

    Photo {
        id: carImage
        x: entry.inset
        y: entry.inset
        width: 138
        height: 78
        visible: entry.pictured
        radius: 10
        placeholder: logoImage.empty ? "garage" : ""

        Picture {
            id: logoImage
            anchors.fill: parent
            anchors.margins: 6
        }
    }

    Item {
        id: words
        x: entry.inset + (entry.pictured ? 156 : 0)
        y: entry.inset
        width: entry.width - x - entry.endInset
        height: 42 + contentText.height

        Picture {
            id: userIconImage
            width: empty ? 0 : 36
            height: 36
        }
        Label {
            id: userName
            x: userIconImage.empty ? 0 : 44
            width: Math.min(implicitWidth, timeText.x - x - 12)
            height: 36
            size: Theme.small
            bold: true
            color: entry.own ? Theme.primary : Theme.alert
        }
        Caption {
            id: carName
            x: userName.x + userName.width + 12
            width: timeText.x - x - 12
            height: 36
            size: Theme.tiny
        }
        Caption {
            id: timeText
            anchors.right: parent.right
            height: 36
            size: Theme.tiny
        }
        Label {
            id: contentText
            y: timeText.text === "" ? 21 : 42
            width: parent.width
            size: Theme.small
            color: timeText.text === "" ? Theme.muted : Theme.text
            wrapMode: entry.lines > 1 ? Text.Wrap : Text.NoWrap
            maximumLineCount: entry.lines
        }
    }
}
