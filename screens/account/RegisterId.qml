import QtQuick
import Velmor

Page {
    id: page

    property bool hasAccount
    property bool hasCard
    readonly property bool complete: hasAccount && hasCard

    titleKey: "registerid_title"
    overlays: [
        HarrowlindeIdLoginPopup {
            id: loginPopup
        },
        AccessCodePopup {
            id: accessCodePopup
        },
        MultipleAccessCodePopup {
            id: multipleAccessCodePopup
        }
    ]

    ScrollList {
        anchors.fill: parent

        Card {
            padding: 32

            Item {
                height: 220

                Row {
                    anchors.centerIn: parent

                    LinkBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "user"
                        linked: page.hasAccount
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        height: 6
                        color: page.hasAccount ? Theme.primary : Theme.line
                    }
                    LinkBadge {
                        implicitWidth: 180
                        iconName: "garage"
                        linked: page.complete
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        height: 6
                        color: page.hasCard ? Theme.primary : Theme.line
                    }
                    LinkBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "card"
                        linked: page.hasCard
                    }
                }
            }
            Heading {
                id: connectionStatusLabel
                size: Theme.huge
                color: page.complete ? Theme.primary : Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Paragraph {
                id: infoText
                bottomPadding: 12
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
        LinkStep {
            id: hlidButton
            number: "1"
            key: "registerid_hlid"
            messageKey: "registerid_hlid_message"
            statusKey: linked ? "registerid_linked" : "registerid_not_linked"
            linked: page.hasAccount
            marked: !page.hasAccount
        }
        LinkStep {
            id: zelvatagButton
            number: "2"
            key: "registerid_card"
            messageKey: "registerid_card_message"
            statusKey: linked ? "registerid_registered" : "registerid_not_registered"
            linked: page.hasCard
            marked: page.hasAccount && !page.hasCard
        }
    }
}
