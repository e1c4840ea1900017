import QtQuick
import Velmor

RankingPage {
    titleKey: "ranking_oversea_avatar"

    RankingEventHeader {
        id: filterView
    }
    Switch {
        id: selfToggle
        leftPadding: 4
        key: "ranking_own_stores"
    }
}
