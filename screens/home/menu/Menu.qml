import QtQuick
import Velmor

Page {
    titleKey: "menu"

    ScrollList {
        id: entries
        anchors.fill: parent

        Rows {
            columns: 3

            MenuTile {
                id: albumButton
                key: "album"
                iconName: "photo"
            }
            MenuTile {
                id: ticketBoxButton
                key: "menu_ticket_box"
                iconName: "ticket"
            }
            MenuTile {
                id: rankingButton
                key: "ranking"
                iconName: "ranking"
            }
            MenuTile {
                id: avatarBattleButton
                key: "menu_avatar_battle"
                iconName: "friends"
            }
            MenuTile {
                id: voteButton
                key: "menu_vote"
                iconName: "check"
            }
            MenuTile {
                id: campaignButton
                key: "menu_campaign"
                iconName: "gift"
            }
            MenuTile {
                id: carDeleteButton
                key: "menu_car_delete"
                iconName: "trash"
            }
            MenuTile {
                id: questionnaireButton
                key: "menu_questionnaire"
                iconName: "edit"
            }
            MenuTile {
                id: settingButton
                key: "setting_title"
                iconName: "settings"
            }
        }

        SectionTitle {
            key: "official_site"
        }
        Rows {
            columns: 2

            MenuRow {
                id: carsButton
                key: "webview_title_car"
                iconName: "garage"
            }
            MenuRow {
                id: courseButton
                key: "webview_title_course"
                iconName: "pin"
            }
            MenuRow {
                id: itemListButton
                key: "webview_title_item"
                iconName: "star"
            }
            MenuRow {
                id: bgmPageButton
                key: "webview_title_bgm"
                iconName: "music"
            }
        }

        SectionTitle {
            key: "menu_support"
        }
        MenuRow {
            id: faqButton
            key: "menu_faq"
            iconName: "help"
        }
        MenuRow {
            id: contactsButton
            key: "menu_contact"
            iconName: "external"
        }
        MenuRow {
            id: opinionsButton
            key: "webview_title_opinion"
            iconName: "edit"
        }
        MenuRow {
            id: aboutAppButton
            key: "about_title"
            iconName: "info"
        }

        Button {
            id: debugButton
            key: "menu_debug_clear"
            danger: true
        }
    }
}
