import QtQuick
import QtQuick.Layouts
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

    RowLayout {
        id: toolbar
        x: Theme.margin + 4
        width: parent.width - 2 * x
        height: 80
        spacing: 12

        Caption {
            Layout.fillWidth: true
            key: "car_name_select_guide"
        }
        Caption {
            key: "garage_car_count"
        }
        Label {
            id: countText
            bold: true
        }
    }

    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: toolbar.height
        topPadding: 4
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "garage_no_car"
        iconName: "garage"
    }
}
