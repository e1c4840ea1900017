import QtQuick
import Velmor

Page {
    titleKey: "car_name_select_title"
    footer: Pager {
        id: pager
    }
    overlays: [
        CarNameEditPopup {
            id: namePopup
        },
        UseCharactorTextPopup {
            id: charactersPopup
        },
        UseTicketConfirmationPopup {
            id: usePopup
        }
    ]

    ItemCount {
        id: countText
        key: "garage_car_count"

        Caption {
            rightPadding: 4
            key: "car_name_select_guide"
        }
    }

    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: countText.height
        topPadding: 0
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "garage_no_car"
        iconName: "garage"
    }
}
