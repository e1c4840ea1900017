import QtQuick
import Velmor

PlayerDetailFrame {
    buttons: Button {
        id: changeIconButton
        key: "friend_change_icon"
        iconName: "edit"
        primary: true
    }
}
