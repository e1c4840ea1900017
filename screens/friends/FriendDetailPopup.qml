import QtQuick
import Velmor

PlayerDetailFrame {
    cardOpensGarage: hasGarage
    buttons: Button {
        id: deleteButton
        key: "friend_delete"
        iconName: "trash"
        danger: true
    }
}
