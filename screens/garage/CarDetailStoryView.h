#pragma once

#include <optional>

#include "model/records/TCarDetail.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The car detail's tab of the story: the four chapters of the current block, and the runs of wins.
class CarDetailStoryView : public Component {
public:
    /// The values of a `StoryChapter`'s `status`.
    enum class ChapterStatus { NotActive, Cleared, Active };

    void Initialize(const TCarDetail& car);

private:
    /// The chapters are drawn only while the tab shows, so they are drawn again each time it is opened.
    void OnEnable() override;
    void ShowChapter(qint64 chapter);
    void SetChapterStatus(int slot, ChapterStatus status);

    Widget chapters[4]{{this, "blueTitle"}, {this, "greenTitle"}, {this, "orangeTitle"}, {this, "redTitle"}};
    Text clearNumber{this, "clearNumber"};
    Text consecutiveWins{this, "consecutiveWins"};
    Text consecutiveWinsMax{this, "consecutiveWinsMax"};
    Widget defeatedShield{this, "defeatedShield"};
    std::optional<TCarDetail> car;
};

}  // namespace velmor
