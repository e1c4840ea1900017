import QtQuick
import QtQuick.Layouts
import Velmor

// What both lists of the item box are built on.
Page {
    visible: false
    footer: Pager {
        id: pager
    }
    overlays: ScratchItemBoxSortView {
        id: sortView
    }

    RowLayout {
        id: toolbar
        x: Theme.margin
        y: 8
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Caption {
            leftPadding: 4
            key: "scratch_item_count"
        }
        Label {
            id: countText
            Layout.fillWidth: true
            bold: true
        }
        Button {
            id: sortButton
            iconName: "sort"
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
        key: "scratch_no_item"
        iconName: "gift"
    }
}
