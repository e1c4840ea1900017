#pragma once

#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A heading among a picker's choices: a region, or a tournament.
class RankingPrefectureHeaderView : public Component {
public:
    void Initialize(const QString& headerText) { Root().As<Text>().SetText(headerText); }
};

}  // namespace velmor
