import QtQuick
import QtQuick.Layouts
import Velmor

Page {
    titleKey: "vote_title"
    footer: Button {
        id: candidatesButton
        key: "vote_choose_candidate"
        primary: true
    }

    ScrollList {
        anchors.fill: parent

        Tappable {
            id: bannerButton
            height: width * 240 / 712
            key: "official_site"
            opacity: down ? 0.7 : 1

            Photo {
                id: bannerImage
                anchors.fill: parent
                radius: Theme.cardRadius
            }
            Rectangle {
                x: parent.width - width - 12
                y: 12
                width: 56
                height: 56
                radius: 28
                color: Theme.scrim

                Icon {
                    anchors.centerIn: parent
                    name: "external"
                    size: 32
                }
            }
        }
        Card {
            id: period
            visible: false
            spacing: 8

            RowLayout {
                Caption {
                    Layout.fillWidth: true
                    key: "vote_period"
                }
                Tag {
                    id: statusText
                    visible: text !== ""
                }
            }
            Heading {
                id: expirationText
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.tiny
            }
        }
        VoteCounter {
            id: voteNumberText
        }
        Item {
            height: 4
        }
        MenuRow {
            id: rankingButton
            key: "vote_ranking"
            iconName: "ranking"
        }
        MenuRow {
            id: historyButton
            key: "vote_history"
            iconName: "clock"
        }
        MenuRow {
            id: ruleButton
            key: "vote_rule_tite"
            iconName: "help"
        }
    }
}
