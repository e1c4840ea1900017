import QtQuick
import Velmor

Page {
    id: play

    property bool won

    titleKey: "scratch_lottery"
    overlays: [
        ScratchWinAnimation {
            id: winAnimation
            anchors.fill: parent
        },
        ScratchGetItemPopup {
            id: getItemPopup
        }
    ]

    Rectangle {
        id: card
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -48
        width: 702
        height: pad.y + pad.height + 4
        radius: 28
        color: Theme.raised
        border.color: Theme.primary
        border.width: 4

        Rectangle {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            height: 120
            radius: Theme.cardRadius
            color: Theme.primary

            Row {
                anchors.centerIn: parent
                spacing: 12

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "logo"
                    size: 60
                    color: Theme.background
                }
                Heading {
                    key: "scratch_card_title"
                    size: Theme.huge
                    color: Theme.background
                }
            }
        }
        ScratchPad {
            id: pad
            x: 4
            y: 148
            width: parent.width - 8
            height: width
            brushSize: 84

            Rows {
                id: itemViews
                width: parent.width
                padding: 20
                spacing: 12
                columns: 3
            }
            Rows {
                id: surfaceViews
                width: parent.width
                padding: itemViews.padding
                spacing: itemViews.spacing
                columns: 3
            }
            Rectangle {
                x: pad.brushPosition.x - radius
                y: pad.brushPosition.y - radius
                width: pad.brushSize
                height: width
                radius: width / 2
                visible: pad.rubbing && !play.won
                color: Theme.primary
                border.color: Theme.primaryPressed
                border.width: 6

                Icon {
                    anchors.centerIn: parent
                    name: "star_filled"
                    color: Theme.primaryPressed
                }
            }
        }
    }
    Paragraph {
        anchors.top: card.bottom
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.width
        visible: !winAnimation.visible
        key: play.won ? "scratch_line_found" : "scratch_hint"
        bold: play.won
        color: play.won ? Theme.primary : Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
