import QtQuick
import Velmor

RankingPage {
    titleKey: "ranking_store_top_20"
    overlays: RankingPictureView {
        id: pictureView
    }

    VsOverseaAvatarRankingView {
        id: headerView
        enabled: false
    }
    Switch {
        id: selfToggle
        leftPadding: 4
        key: "ranking_own_cars"
    }
}
