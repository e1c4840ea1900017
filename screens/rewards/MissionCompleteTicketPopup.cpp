/*
 * Pages through a list of tickets in a single popup. Initialize stores the list and draws the page
 * at the given index; Close calls it again with the next index until the last page is done. The
 * list and showIndex carry the position between the two.
 */
#include "screens/rewards/MissionCompleteTicketPopup.h"

#include "framework/text/Localize.h"
#include "model/records/TTicket.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {
namespace {

/// In the order of `MileCompensationType`, which for these four is also that of `TicketType`.
constexpr std::array ticketPictures{"FreeTicket_NameChange_528x246", "FreeTicket_Continue_528x246",
                                    "FreeTicket_Fulltune_528x246", "FreeTicket_ScrappedCard_528x246"};

}  // namespace

void MissionCompleteTicketPopup::Initialize(std::vector<MileCompensation> tickets, size_t index) {
    // Checked before the move, so an index out of range leaves the page on show intact.
    if (index >= tickets.size()) return;
    ticketComps = std::move(tickets);
    showIndex = index;

    const MileCompensation& ticket = ticketComps[index];
    numberOfLicenseParts.SetText("1");
    context.SetText(LocalizeFormat("mile_compensation_get_ticket", ticket.complete_mile));
    if (const auto kind = static_cast<size_t>(ticket.type); kind < ticketPictures.size()) {
        ticketImage.Load(ResourceManager::LoadTicket(ticketPictures[kind]));
        ticketName.SetText(TTicket::GetTicktName(static_cast<TicketType>(kind)));
    } else {
        ticketImage.Clear();
        ticketName.SetText({});
    }
}

void MissionCompleteTicketPopup::Close() {
    // With three tickets, closing at index 0 and 1 turns the page and closing at index 2 ends.
    // Initialize takes its list by value, so it can be given ticketComps itself.
    if (showIndex + 1 < ticketComps.size())
        Initialize(ticketComps, showIndex + 1);
    else
        PopupManager::Close();
}

void MissionCompleteTicketPopup::TicketBoxButtonHandler() {
    if (SceneName() == "TicketBox")
        PopupManager::Close();
    else
        VelmorSceneLoader::LoadTicketBoxScene();
}

}  // namespace velmor
