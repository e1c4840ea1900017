#pragma once

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// What every row of a ranking has: its place and its tap.
class RankingRow : public Component {
public:
    Callback<> Selected;

protected:
    void Awake() override;
    /// A medal for the first three places, `number` for any other.
    void SetRanking(int rank, const QString& number);

private:
    Image rankImage{this, "rankImage"};
    Text rankText{this, "rankText"};
};

}  // namespace velmor
