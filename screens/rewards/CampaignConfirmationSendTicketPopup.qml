import QtQuick
import Velmor

DialogFrame {
    titleKey: "campaign_send_title"

    Paragraph {
        key: "campaign_send_message"
        horizontalAlignment: Text.AlignHCenter
    }
    CountChange {
        id: inArcade
        key: "campaign_arcade_tickets"
    }
}
