import QtQuick
import Velmor

RankingPage {
    titleKey: "ranking_monthly_time_attack"

    Switch {
        id: selfToggle
        leftPadding: 4
        key: "ranking_own_cars"
    }
}
