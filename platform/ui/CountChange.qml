import QtQuick
import QtQuick.Layouts
import Velmor

// A count that is about to change: its caption, then the figures `before` and `after`.
Rectangle {
    property alias key: caption.key
    property alias text: caption.text

    implicitHeight: 96
    radius: Theme.radius
    color: Theme.surface

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        Caption {
            id: caption
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        Heading {
            id: before
        }
        Icon {
            name: "chevron"
            size: 32
            color: Theme.muted
        }
        Heading {
            id: after
            color: Theme.primary
        }
    }
}
