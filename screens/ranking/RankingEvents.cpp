/*
 * Shows an event's dates in the shared alert box, with the text aligned to the left.
 */
#include "screens/ranking/RankingEvents.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"

namespace velmor {

void RankingEvents::ShowDetail(const QString& dates) {
    TextPopup::Alert(dates, Localize("event_detail"));
    TextPopup::Instance().messageField.SetAlignment(Text::Alignment::Left);
}

}  // namespace velmor
