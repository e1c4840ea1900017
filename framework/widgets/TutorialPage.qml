import QtQuick
import Velmor

// One page of a tutorial: a picture, a title and a few lines.
Item {
    property alias source: picture.source
    property alias titleKey: title.key
    property alias key: message.key

    height: parent?.height ?? 0

    Rows {
        anchors.centerIn: parent
        width: Math.min(parent.width - 96, 640)
        spacing: 28

        Picture {
            id: picture
            height: 440
        }
        Heading {
            id: title
            size: Theme.huge
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            id: message
            height: Math.max(implicitHeight, 170)
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
