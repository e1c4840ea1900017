import QtQuick
import Velmor

FriendCarPage {
    titleKey: "friend_garage"
    actions: IconButton {
        id: deleteButton
        enabled: false
        key: "friend_delete"
        iconName: "trash"
        ink: Theme.alert
    }
    overlays: ConfermDeleteFriendPopup {
        id: deletePopup
    }

    Heading {
        id: friendNameText
        x: parent.width / 2
        width: parent.width / 2 - Theme.margin - 4
        height: 76
        horizontalAlignment: Text.AlignRight
    }
}
