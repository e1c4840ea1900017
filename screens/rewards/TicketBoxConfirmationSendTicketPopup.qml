import QtQuick
import Velmor

DialogFrame {
    titleKey: "ticketbox_send_title"
    yesKey: "ticketbox_send"

    Paragraph {
        id: contentText
        bottomPadding: 8
        horizontalAlignment: Text.AlignHCenter
    }
    CountChange {
        id: inApp
        key: "ticketbox_in_app"
    }
    CountChange {
        id: inArcade
    }
}
