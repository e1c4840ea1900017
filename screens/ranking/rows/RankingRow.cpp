/*
 * Passes a tap on the row to `Selected` and shows its place as either a medal or text.
 */
#include "screens/ranking/rows/RankingRow.h"

#include "platform/core/Format.h"

namespace velmor {

void RankingRow::Awake() {
    // `Selected` is looked up at the tap, so an owner can set it after `Awake`.
    Root().As<Button>().AddListener({this, [this] { Selected(); }});
}

void RankingRow::SetRanking(int rank, const QString& number) {
    // Rank 2 loads `Textures/Rank/Rank_2`, while 0 and 4 show `number`.
    const bool hasMedal = rank >= 1 && rank <= 3;
    rankImage.SetActive(hasMedal);
    rankText.SetActive(!hasMedal);
    if (hasMedal)
        rankImage.SetSprite(Sprite::Load(Format("Textures/Rank/Rank_{0}", rank)));
    else
        rankText.SetText(number);
}

}  // namespace velmor
