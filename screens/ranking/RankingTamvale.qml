import QtQuick
import Velmor

RankingPage {
    titleKey: "ranking_tournament"
    actions: IconButton {
        id: debugButton
        key: "ranking_debug"
        iconName: "settings"
        ink: Theme.muted
    }
    overlays: TamvaleDebugPopup {
        id: debugPopup
    }

    RankingEventHeader {
        id: filterView
    }
    Switch {
        id: selfToggle
        leftPadding: 4
        key: "ranking_own_stores"
    }
}
