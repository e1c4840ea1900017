import QtQuick
import Velmor

PopupFrame {
    property bool completesCar

    titleKey: completesCar ? "scratch_car_completed" : "scratch_prize_title"
    buttons: [
        Button {
            id: leftButton
            key: "close"
        },
        Button {
            id: centerButton
            key: "close"
            primary: true
        },
        Button {
            id: rightButton
            key: "scratch_once_again"
            primary: true
        }
    ]

    Rows {
        id: itemObject
        visible: false

        ScratchPrizeView {
            id: prizeView
            height: 320
            padding: 40
            titleSize: Theme.huge
        }
        Heading {
            id: itemName
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
        }
        Heading {
            id: carName
            visible: text !== ""
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            key: "scratch_prize_in_box"
            size: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rows {
        id: carPartsObject
        visible: false

        Picture {
            id: pieceImage
            height: 180
        }
        ScratchFigure {
            id: getCarPartsCount
            key: "scratch_parts_gained"
        }
        CountChange {
            id: carPartsChange
            key: "scratch_parts_this_month"
        }
        ValueRow {
            id: remaining
            key: "scratch_parts_needed"
        }
    }
    Caption {
        id: period
        horizontalAlignment: Text.AlignHCenter
    }
}
