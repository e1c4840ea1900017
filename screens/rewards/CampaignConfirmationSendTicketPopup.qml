import QtQuick
import QtQuick.Layouts
import Velmor

DialogFrame {
    titleKey: "campaign_send_title"

    Paragraph {
        key: "campaign_send_message"
        horizontalAlignment: Text.AlignHCenter
    }
    Card {
        RowLayout {
            spacing: Theme.gap

            Caption {
                Layout.fillWidth: true
                key: "campaign_arcade_tickets"
            }
            Heading {
                id: inArkedTicketCountBefore
            }
            Icon {
                name: "chevron"
                size: 36
                color: Theme.muted
            }
            Heading {
                id: inArkedTicketCountAfter
                color: Theme.primary
            }
        }
    }
}
