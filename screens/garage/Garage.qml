import QtQuick
import QtQuick.Layouts
import Velmor

Page {
    titleKey: "garage"
    footer: Pager {
        id: pager
    }

    RowLayout {
        id: toolbar
        x: Theme.margin
        y: 8
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Caption {
            leftPadding: 4
            key: "garage_car_count"
        }
        Label {
            id: countText
            Layout.fillWidth: true
            bold: true
        }
        Button {
            id: albumButton
            key: "album"
            compact: true
        }
        Button {
            id: rankingButton
            key: "ranking"
            compact: true
        }
    }

    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: toolbar.height + 12
        topPadding: 4
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "garage_no_car"
        iconName: "garage"
    }
}
