/*
 * Builds the text keys for a ticket kind from its number.
 */
#include "screens/rewards/TicketBoxInformationPopup.h"

#include "framework/text/Localize.h"

namespace velmor {

void TicketBoxInformationPopup::Initialize(TicketType type) {
    // Must keep the numeric order of TicketType: number 4 gives "ticketbox_mile_header" and
    // "ticketbox_mile_content".
    static constexpr std::array kinds{"changename", "continue", "fulltune", "create600power", "mile", "bgm"};
    const auto index = static_cast<size_t>(type);
    if (index >= kinds.size()) return;
    headerText.SetText(Localize(Format("ticketbox_{0}_header", kinds[index])));
    contentText.SetText(Localize(Format("ticketbox_{0}_content", kinds[index])));
}

}  // namespace velmor
