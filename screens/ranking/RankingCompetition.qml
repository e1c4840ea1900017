import QtQuick
import Velmor

RankingPage {
    titleKey: "ranking_ghost_competition"
    overlays: RankingPictureView {
        id: pictureView
    }

    RankingEventHeader {
        id: filterView

        RankingFilterButton {
            id: zoneButton
            width: 220
            key: "ranking_filter_zone"
        }
    }
    Switch {
        id: selfToggle
        leftPadding: 4
        key: "ranking_own_cars"
    }
}
