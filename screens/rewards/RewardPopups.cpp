/*
 * Sorts rewards into materials and tickets and opens at most one popup.
 */
#include "screens/rewards/RewardPopups.h"

#include "model/store/ListQueries.h"

namespace velmor {

void RewardPopups::Show(const OptionalList<MileCompensation>& rewards) {
    const auto isMaterial = [](const auto& reward) { return reward.type == MileCompensationType::LicenseMaterial; };
    const auto materials = Where(rewards, isMaterial);
    const auto tickets = Where(rewards, std::not_fn(isMaterial));
    if (!materials.empty()) {
        licensePopup->Show();
        // The tickets go along because the licence popup opens the ticket popup itself when it
        // closes. Opening both here would show the tickets twice.
        licensePopup->Initialize(materials, tickets);
    } else if (!tickets.empty()) {
        ticketPopup->Show();
        ticketPopup->Initialize(tickets, 0);
    }
}

}  // namespace velmor
