import QtQuick
import Velmor

PopupFrame {
    titleKey: "friend_delete_question"
    buttons: [
        Button {
            id: cancelButton
            key: "cancel"
        },
        Button {
            id: deleteButton
            key: "friend_delete_yes"
            iconName: "trash"
            danger: true
        }
    ]

    FriendItemView {
        id: metter
    }
    Paragraph {
        key: "friend_delete_warning"
        horizontalAlignment: Text.AlignHCenter
    }
}
