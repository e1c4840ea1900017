import QtQuick
import Velmor

PopupFrame {
    titleKey: "mypage_car_ticket"
    closable: true

    Picture {
        id: hp600CarCardImage
        height: 300
    }
    Paragraph {
        key: "mypage_car_ticket_description"
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
