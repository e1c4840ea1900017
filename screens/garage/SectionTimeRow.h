#pragma once

#include "platform/engine/widgets/Text.h"

namespace velmor {

/// One section of a course: its time in the record run, and the best that the car has ever done there.
class SectionTimeRow : public Component {
public:
    Text name{this, "name"};
    Text time{this, "time"};
    Text bestTime{this, "bestTime"};
};

}  // namespace velmor
