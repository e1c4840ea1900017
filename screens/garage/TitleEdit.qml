import QtQuick
import Velmor

Page {
    titleKey: "title_edit"
    footer: [
        Caption {
            id: initialText
            key: "title_select_hint"
            horizontalAlignment: Text.AlignHCenter
        },
        Button {
            id: registerButton
            visible: false
            key: "favorite_add"
            iconName: "star"
        },
        Button {
            id: releaseButton
            visible: false
            key: "favorite_remove"
            iconName: "star_filled"
        },
        Button {
            id: changeButton
            visible: false
            key: "title_use"
            primary: true
        }
    ]
    overlays: [
        TitleEditPopup {
            id: registerPopup
            titleKey: "favorite_titles"
            questionKey: "favorite_add_question"
            confirmKey: "favorite_add"
        },
        TitleEditPopup {
            id: releasePopup
            titleKey: "favorite_titles"
            questionKey: "favorite_remove_question"
            confirmKey: "favorite_remove"
        },
        TitleEditPopup {
            id: changePopup
            titleKey: "title_edit"
            questionKey: "title_use_question"
            confirmKey: "title_use"
        }
    ]

    Rows {
        id: head
        width: parent.width
        padding: Theme.margin
        topPadding: 12
        spacing: 12

        SectionTitle {
            key: "title_current"
        }
        TitlePlate {
            id: nowTitle
        }
    }
    Divider {
        y: head.height
        width: parent.width
    }
    ScrollList {
        anchors.fill: parent
        anchors.topMargin: head.height + Theme.border

        ValueRow {
            id: numberOfFavoriteTitle
            key: "favorite_titles"
        }
        Rows {
            id: favorites
            spacing: 12

            EmptyState {
                id: noFavoriteText
                key: "favorite_none"
                iconName: "star"
            }
        }
        Item {}
        ValueRow {
            id: numberOfStockTitle
            key: "title_stock"
        }
        Rows {
            id: stock
            spacing: 12

            EmptyState {
                id: noStockText
            }
        }
    }
}
