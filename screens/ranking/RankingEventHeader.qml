import QtQuick
import QtQuick.Layouts
import Velmor

// The event of a ranking and how far it has come. Its children stand beside the event's button.
Rows {
    default property alias filters: moreFilters.data
    // When set, shown in place of the time of the last calculation.
    property string calculatedDateFixedText

    spacing: 12

    RowLayout {
        spacing: 12

        RankingFilterButton {
            id: eventButton
            Layout.fillWidth: true
            key: "ranking_filter_event"
        }
        Row {
            id: moreFilters
            visible: children.length > 0
        }
        IconButton {
            id: informationButton
            Layout.fillHeight: true
            framed: true
            key: "event_detail"
            iconName: "info"
        }
    }
    Item {
        height: 38

        Tag {
            id: progressStatus
            visible: text !== ""
            color: Theme.info
        }
        Caption {
            id: calculatedDate
            anchors.right: parent.right
            height: parent.height
        }
    }
}
