#pragma once

#include "framework/widgets/library/TitleScrollSnap.h"

namespace velmor {

/// The pager of a screen's content, which drives the bar of its page titles.
class ContentsScrollSnap : public ScrollSnap {
public:
    /// Optional.
    Ref<TitleScrollSnap> titleScrollSnap;

    void OnDrag(PointerEventData& data) override {
        ScrollSnap::OnDrag(data);
        if (titleScrollSnap) titleScrollSnap->OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override {
        ScrollSnap::OnEndDrag(data);
        if (titleScrollSnap) titleScrollSnap->OnEndDrag(data);
    }
};

}  // namespace velmor
