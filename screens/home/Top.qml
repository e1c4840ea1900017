import QtQuick
import Velmor

Page {
    canLeave: false
    actions: Button {
        id: newsButton
        key: "news"
        compact: true
    }
    footer: [
        TopTabButton {
            id: garageButton
            key: "garage"
            iconName: "garage"
        },
        TopTabButton {
            id: rankButton
            key: "ranking"
            iconName: "ranking"
        },
        TopTabButton {
            id: ticketButton
            key: "tickets"
            iconName: "ticket"
        },
        TopTabButton {
            id: friendButton
            key: "friends"
            iconName: "friends"
        },
        TopTabButton {
            id: menuButton
            key: "menu"
            iconName: "menu"
        }
    ]

    ScrollList {
        anchors.fill: parent

        MenuRow {
            id: myPageButton
            key: "my_page"
        }
        MenuRow {
            id: mileButton
            key: "miles"
        }
        MenuRow {
            id: checkInButton
            key: "check_in"
        }
        MenuRow {
            id: scratchButton
            key: "scratch_lottery"
        }
        MenuRow {
            id: timelineButton
            key: "timeline"
        }
    }
}
