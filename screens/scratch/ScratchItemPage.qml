import QtQuick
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

    ItemCount {
        id: countText
        key: "scratch_item_count"

        Button {
            id: sortButton
            iconName: "sort"
            compact: true
        }
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: countText.height + 4
        topPadding: 4
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "scratch_no_item"
        iconName: "gift"
    }
}
