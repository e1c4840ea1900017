import QtQuick
import Velmor

PopupFrame {
    titleKey: "release_avatar_confirm"
    closable: true
    buttons: Button {
        id: releaseButton
        key: "partner_release"
        danger: true
    }
}
