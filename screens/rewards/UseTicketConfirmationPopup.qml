import QtQuick
import Velmor

DialogFrame {
    titleKey: "ticketbox_use_title"
    yesKey: "ticketbox_use"

    Paragraph {
        id: message
        bottomPadding: 8
        horizontalAlignment: Text.AlignHCenter
    }
    CountChange {
        id: inApp
        key: "ticketbox_in_app"
    }
}
