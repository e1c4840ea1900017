import QtQuick
import Velmor

RankingPage {
    titleKey: "ranking_time_attack"
    overlays: RankingPictureView {
        id: pictureView
    }

    Rows {
        id: filterView
        columns: 2
        spacing: 12

        RankingFilterButton {
            id: courseButton
            key: "ranking_filter_course"
        }
        RankingFilterButton {
            id: prefectureButton
            key: "ranking_filter_prefecture"
        }
        RankingFilterButton {
            id: modelButton
        }
        RankingFilterButton {
            id: zoneButton
            key: "ranking_filter_zone"
        }
    }
    Switch {
        id: selfToggle
        leftPadding: 4
        key: "ranking_own_cars"
    }
}
