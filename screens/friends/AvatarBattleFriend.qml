import QtQuick
import Velmor

Page {
    titleKey: "partner_choose_friend"

    ItemCount {
        id: friendOfNumber
        key: "friends"
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: friendOfNumber.height
        topPadding: 0
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "friend_none"
        iconName: "friends"
    }
}
