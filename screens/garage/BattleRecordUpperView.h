#pragma once

#include "model/records/CarDetailRecentData.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Where and when an avatar battle was driven, and the player's place in it.
class BattleRecordUpperView : public Component {
public:
    void Initialize(const CarDetailRecentData& battle);

private:
    void SetRank(int place);

    Widget rank{this, "rank"};
    Image courseImage{this, "courseImage"};
    Text courseName{this, "courseName"};
    Text date{this, "date"};
    Text storeName{this, "storeName"};
};

}  // namespace velmor
