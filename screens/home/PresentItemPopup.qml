import QtQuick
import QtQuick.Layouts
import Velmor

DialogFrame {
    titleKey: "present_popup_title"

    Item {
        height: 246

        Photo {
            id: ticketImage
            anchors.centerIn: parent
            width: 528
            height: 246
            placeholder: "gift"
        }
    }
    Item {
        height: ticketLine.height

        RowLayout {
            id: ticketLine
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Heading {
                id: ticketTitle
                rightPadding: 12
            }
            Heading {
                text: "×"
                color: Theme.primary
            }
            Heading {
                id: countText
                size: Theme.huge
                color: Theme.primary
            }
        }
    }
    Paragraph {
        id: descriptionText
        visible: text !== ""
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
