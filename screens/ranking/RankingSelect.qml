import QtQuick
import Velmor

Page {
    titleKey: "ranking"

    ScrollList {
        anchors.fill: parent

        RankingMenuCard {
            id: taButton
            key: "ranking_time_attack"
            aboutKey: "ranking_time_attack_about"
            picture: "Textures/Ranking/TimeAttack"
            accent: Theme.primary
        }
        RankingMenuCard {
            id: competitionButton
            key: "ranking_ghost_competition"
            aboutKey: "ranking_ghost_competition_about"
            picture: "Textures/Ranking/Ghost"
            accent: Theme.info
        }
        RankingMenuCard {
            id: vsOverseaAvatarButton
            key: "ranking_oversea_avatar"
            aboutKey: "ranking_oversea_avatar_about"
            picture: "Textures/Ranking/Overseas"
            accent: Theme.success
        }
        RankingMenuCard {
            id: tamvaleButton
            key: "ranking_tournament"
            aboutKey: "ranking_tournament_about"
            picture: "Textures/Ranking/Tournament"
            accent: Theme.alert
        }
    }
}
