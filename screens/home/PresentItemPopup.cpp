/*
 * Shows a present in a pop-up whose buttons depend on whether another present follows. A table
 * gives the title and picture for each known type; the texts are set at once and the picture when
 * its routine has loaded it.
 */
#include "screens/home/PresentItemPopup.h"

#include "framework/loaders/ResourceManager.h"
#include "framework/text/Localize.h"

namespace velmor {
namespace {

struct TicketLook {
    PresentItemType type;
    const char* picture;
    const char* titleKey;
};

// A type without a row here still shows its count and description.
constexpr TicketLook ticketLooks[] = {
    {PresentItemType::ChangeName, "FreeTicket_NameChange_528x246", "name_change_ticket"},
    {PresentItemType::Continue, "FreeTicket_Continue_528x246", "continue_ticket"},
    {PresentItemType::Fulltune, "FreeTicket_Fulltune_528x246", "fulltune_car_ticket"},
    {PresentItemType::Create600Power, "FreeTicket_ScrappedCard_528x246", "create_600power_car_ticket"},
    {PresentItemType::Mile, "FreeTicket_Mile_528x246", "mile_ticket"},
};

}  // namespace

PopupState PresentItemPopup::ShowPresentItem(bool isNext) {
    if (isNext) return Show(true, ButtonType::Ok);
    return Show(true, ButtonType::CustomYesNo, Localize("present_popup_ticketbox"), "CLOSE");
}

void PresentItemPopup::Initialize(const PItemData& present) {
    if (const auto look = std::ranges::find(ticketLooks, present.type, &TicketLook::type);
        look != std::end(ticketLooks)) {
        title.SetText(Localize(look->titleKey));
        // The pop-up serves one present after another, so a slow load for the previous one must
        // not replace this picture.
        imageLoad.Stop();
        imageLoad = Run(LoadTicketImage(look->picture));
    }
    count.SetText(QString::number(present.count));
    description.SetText(present.text);
}

// The name is taken by value, because the routine runs on after the caller's temporary is gone.
Routine PresentItemPopup::LoadTicketImage(QString fileName) {
    if (const Sprite sprite = co_await ResourceManager::LoadTicket(fileName)) image.SetSprite(sprite);
}

}  // namespace velmor
