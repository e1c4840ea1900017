#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/core/Format.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

/// The card that is stamped for each car ticket, and full with the sixth.
class CarTicketPopup : public PopupBase<CarTicketPopup> {
public:
    void Initialize(int ticketNum) {
        hp600CarCardImage.SetSprite(Sprite::Load("Textures/Card/" + CardName(ticketNum)));
    }

private:
    static QString CardName(int ticketNum) {
        if (ticketNum < 0) return "ScrappedCard_5-0_317x155";
        if (ticketNum >= 6) return "ScrappedCard_6-6_317x155";
        return Format("ScrappedCard_5-{0}_317x155", ticketNum);
    }

    Image hp600CarCardImage{this, "hp600CarCardImage"};
};

}  // namespace velmor
