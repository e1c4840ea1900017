import QtQuick
import QtQuick.Layouts
import Velmor

Page {
    titleKey: "scratch_lottery"
    actions: [
        IconButton {
            id: informationButton
            key: "scratch_notice"
            iconName: "info"
        },
        IconButton {
            id: tutorialButton
            key: "scratch_how_to_play"
            iconName: "help"
        }
    ]
    footer: [
        Button {
            id: rewardListButton
            key: "scratch_rates"
            iconName: "star"
        },
        Button {
            id: itemBoxButton
            key: "scratch_item_box"
            iconName: "gift"
        }
    ]
    // The views that a tap opens are made when first opened.
    overlays: [
        Loader {
            id: rewardViewLoader
            anchors.fill: parent
            active: false
            source: "ScratchRewardView.qml"
        },
        Loader {
            id: itemBoxViewLoader
            anchors.fill: parent
            active: false
            source: "ScratchItemBoxView.qml"
        },
        Loader {
            id: itemDeleteViewLoader
            anchors.fill: parent
            active: false
            source: "ScratchItemDeleteView.qml"
        },
        Item {
            id: canvas
            anchors.fill: parent
        },
        Loader {
            id: tutorialViewLoader
            anchors.fill: parent
            active: false
            source: "ScratchTutorialView.qml"
        },
        Loader {
            id: confirmPopupLoader
            anchors.fill: parent
            active: false
            source: "ScratchConfirmPopup.qml"
        },
        PopupFrame {
            id: scratchWarningPopup
            titleKey: "scratch_notice"
            closable: true

            Paragraph {
                key: "scratch_notice_text"
            }
        }
    ]

    ScrollList {
        id: statusObject
        anchors.fill: parent

        Photo {
            id: bannerImage
            height: width * 240 / 712
            radius: Theme.cardRadius
        }
        Card {
            RowLayout {
                Picture {
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 200
                    source: "Textures/Tutorial/Scratch_1"
                }
                ScratchFigure {
                    id: scratchCount
                    Layout.fillWidth: true
                    key: "scratch_cards_held"
                }
            }
            Button {
                id: scratchButton
                height: 100
                key: "scratch_play"
                primary: true
                enabled: false
            }
        }
        ScratchGoalCard {
            id: gamePlayObject
            key: "scratch_plays"
            remainingKey: "scratch_plays_needed"
        }
        ScratchGoalCard {
            id: carPartsObject
            key: "scratch_parts_this_month"
            remainingKey: "scratch_parts_needed"
            fill: Theme.primary
        }
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        iconName: "card"
    }
}
