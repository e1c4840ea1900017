/*
 * Shows earned licence materials and holds back the tickets that came with them. Initialize keeps
 * the tickets in ticketComps, and Close hands them to the ticket popup, so the two popups appear
 * one after the other.
 */
#include "screens/rewards/MissionCompleteLicensePartsPopup.h"

#include "framework/text/Localize.h"
#include "screens/rewards/MissionCompleteTicketPopup.h"

namespace velmor {

void MissionCompleteLicensePartsPopup::Initialize(const std::vector<MileCompensation>& licenseComps,
                                                  std::vector<MileCompensation> tickets) {
    ticketComps = std::move(tickets);
    numberOfLicenseParts.SetText(QString::number(licenseComps.size()));
    if (!licenseComps.empty())
        context.SetText(LocalizeFormat("mile_compensation_get_license", licenseComps.front().complete_mile));

    // With five materials the three images show the first three while the number reads 5; with
    // one, the last two images are hidden. Each image is cleared first, so no picture stays from
    // an earlier call.
    for (size_t slot = 0; RemoteImage & image : materialImages) {
        const bool isUsed = slot < licenseComps.size();
        image.Clear();
        image.SetActive(isUsed);
        if (isUsed && !licenseComps[slot].file_name.isEmpty())
            image.Load(ResourceManager::LoadLicenseMaterialImage(licenseComps[slot].file_name));
        ++slot;
    }
}

void MissionCompleteLicensePartsPopup::Close() {
    PopupManager::Close();
    if (ticketComps.empty()) return;
    auto& ticketPopup = MissionCompleteTicketPopup::Instance();
    ticketPopup.Show();
    ticketPopup.Initialize(ticketComps, 0);
}

void MissionCompleteLicensePartsPopup::LicenseButtonHandler() {
    VelmorSceneLoader::LoadLicenseEditScene();
}

}  // namespace velmor
