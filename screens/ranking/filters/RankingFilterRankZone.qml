import Velmor

RankingFilterPage {
    titleKey: "ranking_filter_zone"
}
