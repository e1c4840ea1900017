import QtQuick
import Velmor

DialogFrame {
    titleKey: "friendAdd_question"
    yesKey: "friendAdd_yes"

    FriendItemView {
        id: metter
    }
}
