#include "screens/garage/CarDetailStoryView.h"

#include "model/records/TCar.h"
#include "platform/core/Log.h"
#include "platform/engine/widgets/Image.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {

void CarDetailStoryView::Initialize(const TCarDetail& car) {
    ShowChapter(car);
    clearNumber.SetText(FormatCount(car.StoryClearNum()));
    consecutiveWins.SetText(FormatCount(car.StoryConsecutiveWins()));
    consecutiveWinsMax.SetText(FormatCount(car.StoryConsecutiveWinsMax()));
    defeatedShield.SetActive(FieldOr(TCar::FindById(car.id), &TCar::is_defeated_shield));
}

void CarDetailStoryView::ShowChapter(const TCarDetail& car) {
    const auto isCleared = car.ChapterClearFlag();
    const qint64 activeSlot = car.story_chapter % std::ssize(chapters);
    const qint64 firstChapter = car.story_chapter - activeSlot;
    for (int slot = 0; slot < std::ssize(chapters); ++slot) {
        auto status = isCleared[slot] ? ChapterStatus::Cleared : ChapterStatus::NotActive;
        if (slot == activeSlot) status = ChapterStatus::Active;
        chapters[slot].Set("status", static_cast<int>(status));
        chapters[slot].Find<Image>("picture").SetSprite(
            Sprite::TryLoad(Format("Textures/StoryTitle/StoryTitle{0:D2}_158x62", firstChapter + slot + 1)));
    }
    Log::Info("chapter: {0} → startChapter: {1}, activeChapterIndex: {2}", car.story_chapter, firstChapter, activeSlot);
}

}  // namespace velmor
