import QtQuick
import Velmor

// One ranking of the menu: its emblem, its name and what it measures.
CardButton {
    id: card

    property alias aboutKey: about.key
    property alias picture: emblem.source
    property color accent

    implicitHeight: Math.max(232, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 216

    contentItem: Item {
        implicitHeight: words.height

        Rows {
            id: words
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 10

            Heading {
                text: card.text
                wrapMode: Text.Wrap
            }
            Item {
                height: 6

                Rectangle {
                    width: 56
                    height: 6
                    radius: 3
                    color: card.accent
                }
            }
            Paragraph {
                id: about
                size: Theme.small
                color: Theme.muted
            }
        }
    }

    Picture {
        id: emblem
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: 160
    }
}
