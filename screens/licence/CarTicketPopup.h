#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/core/Format.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

/// The card that is stamped for each car ticket, and full with the sixth.
class CarTicketPopup : public PopupBase<CarTicketPopup> {
public:
    void Initialize(int ticketNum) {
        const QString stamps = ticketNum >= 6 ? "6-6" : Format("5-{0}", std::max(ticketNum, 0));
        hp600CarCardImage.SetSprite(Sprite::Load(Format("Textures/Card/ScrappedCard_{0}_317x155", stamps)));
    }

private:
    Image hp600CarCardImage{this, "hp600CarCardImage"};
};

}  // namespace velmor
