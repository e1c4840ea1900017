import QtQuick
import Velmor

RankingPage {
    titleKey: "ranking_in_store"
    overlays: RankingPictureView {
        id: pictureView
    }

    RankingEventHeader {
        id: filterView
    }
    Rows {
        columns: 2
        spacing: 48

        Switch {
            id: selfToggle
            leftPadding: 4
            key: "ranking_own_cars"
        }
        Switch {
            id: mvpToggle
            key: "ranking_mvp_only"
        }
    }
}
