import QtQuick
import Velmor

FriendCarPage {
    titleKey: "partner_choose_car"
    closes: true
    overlays: AvatarBattleFriendCarConfirmRegisterPopup {
        id: registerPopup
    }
}
