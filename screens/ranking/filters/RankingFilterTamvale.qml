import Velmor

RankingFilterPage {
    titleKey: "ranking_filter_event_and_round"
    closes: true
}
