/*
 * Shows story progress as a block of four chapters, with the win counts beside it. Initialize
 * keeps a copy of the detail, because drawing the chapters is skipped while the view is inactive
 * and OnEnable must be able to do it later.
 */
#include "screens/garage/CarDetailStoryView.h"

#include "model/records/TCar.h"
#include "platform/core/Log.h"
#include "platform/engine/widgets/Image.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {

void CarDetailStoryView::Initialize(const TCarDetail& detail) {
    car = detail;
    ShowChapter(car->story_chapter);
    clearNumber.SetText(FormatCount(car->StoryClearNum()));
    consecutiveWins.SetText(FormatCount(car->StoryConsecutiveWins()));
    consecutiveWinsMax.SetText(FormatCount(car->StoryConsecutiveWinsMax()));
    // The shield is read from the TCar record with the same id, not from the detail.
    defeatedShield.SetActive(FieldOr(TCar::FindById(car->id), &TCar::is_defeated_shield));
}

void CarDetailStoryView::OnEnable() {
    // The view can be enabled before it has been given a car.
    if (car) ShowChapter(car->story_chapter);
}

void CarDetailStoryView::ShowChapter(qint64 chapter) {
    if (!IsActive()) return;
    const auto isCleared = car->ChapterClearFlag();
    // `chapter` counts from 0 and the pictures from 1. Chapter 6 gives slot 2 and first chapter 4,
    // so the slots show titles 05 to 08 and title 07 is the active one.
    const qint64 activeSlot = chapter % std::ssize(chapters);
    const qint64 firstChapter = chapter - activeSlot;
    for (int slot = 0; slot < std::ssize(chapters); ++slot) {
        auto status = isCleared[slot] ? ChapterStatus::Cleared : ChapterStatus::NotActive;
        // Being active outranks the cleared flag of the same slot.
        if (slot == activeSlot) status = ChapterStatus::Active;
        SetChapterStatus(slot, status);
        chapters[slot].Find<Image>("picture").SetSprite(
            Sprite::TryLoad(Format("Textures/StoryTitle/StoryTitle{0:D2}_158x62", firstChapter + slot + 1)));
    }
    Log::Info("chapter: {0} → startChapter: {1}, activeChapterIndex: {2}", chapter, firstChapter, activeSlot);
}

// The layout draws the three states of a chapter from one picture and its status.
void CarDetailStoryView::SetChapterStatus(int slot, ChapterStatus status) {
    chapters[slot].Set("status", static_cast<int>(status));
}

}  // namespace velmor
