/*
 * Turns a ticket type into a sprite by using its numeric value as a position in a fixed list of
 * names.
 */
#include "screens/rewards/TicketPicture.h"

namespace velmor {

Task<Sprite> LoadTicketThumbnail(TicketType type) {
    // The order must follow the values of TicketType.
    static constexpr std::array names{"FreeTicket_NameChange_248x164", "FreeTicket_Continue_248x164",
                                      "FreeTicket_Fulltune_248x164",   "FreeTicket_ScrappedCard_248x164",
                                      "FreeTicket_Mile_248x164",       "Ticket_Bgm_248x164"};
    const auto index = static_cast<size_t>(type);
    // A negative value would become a huge size_t and so stops here too.
    if (index >= names.size()) co_return {};
    co_return co_await ResourceManager::LoadTicket(names[index]);
}

}  // namespace velmor
