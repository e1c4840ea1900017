import Velmor

RankingFilterPage {
    titleKey: "ranking_filter_maker_and_model"

    ChoiceRow {
        id: targetNoneToggle
        key: "ranking_filter_select_model"
    }
}
