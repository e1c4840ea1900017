import QtQuick
import Velmor

// The frame of a pop-up: a panel over a dimmed screen, with a title, stacked content that scrolls when it is too tall,
// and a row of buttons. A `closable` one has a cross that closes it.
Rectangle {
    id: frame

    default property alias content: body.content
    property alias buttons: buttonRow.data
    property alias titleKey: titleField.key
    property alias title: titleField.text
    property alias spacing: body.spacing
    property bool closable

    anchors.fill: parent
    visible: false
    color: Theme.scrim

    InputBlocker {}

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(frame.width - 2 * Theme.margin, 702)
        height: column.height + 12
        radius: Theme.cardRadius
        color: Theme.raised
        border.color: Theme.line
        border.width: Theme.border

        Rectangle {
            width: parent.width
            height: 8
            radius: 4
            color: Theme.primary
        }

        Rows {
            id: column
            y: 12
            width: parent.width
            spacing: 0

            Heading {
                id: titleField
                visible: text !== "" || frame.closable
                topPadding: 28
                bottomPadding: 4
                leftPadding: frame.closable ? Theme.touch + 8 : 32
                rightPadding: leftPadding
                wrapMode: Text.Wrap
                maximumLineCount: 3
                horizontalAlignment: Text.AlignHCenter
            }
            ScrollList {
                id: body
                height: Math.min(contentHeight, frame.height - titleField.height - buttonBar.height - 80)
                interactive: contentHeight > height
                padding: 32
                spacing: 20
            }
            Item {
                id: buttonBar
                height: buttonRow.height > 0 ? buttonRow.height + 32 : 0

                Rows {
                    id: buttonRow
                    x: 32
                    width: parent.width - 64
                    columns: visibleChildren.length
                }
            }
        }

        IconButton {
            id: closeButton
            x: parent.width - width - 8
            y: 20
            visible: frame.closable
            key: "close"
            iconName: "close"
        }
    }
}
