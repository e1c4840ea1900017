import QtQuick
import Velmor

PopupFrame {
    titleKey: "friendAdd_question"
    buttons: [
        Button {
            id: cancelButton
            key: "cancel"
        },
        Button {
            id: addButton
            key: "friendAdd_yes"
            primary: true
        }
    ]

    FriendItemView {
        id: metter
    }
}
