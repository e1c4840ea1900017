/*
 * Turns the tournament news into one localized sentence, chosen by `type`. Only the second round
 * and the region final can name a store.
 */
#include "model/records/TamvaleNews.h"

#include "framework/text/Localize.h"

namespace velmor {

QString TamvaleNews::TextMessage() const {
    // Without a store name the plain text is used, so no sentence is left with a gap where the
    // name belongs.
    const auto result = [this](const char* key, const char* keyWithStore) {
        return passedStoreName.isEmpty() ? Localize(key) : LocalizeFormat(keyWithStore, passedStoreName);
    };

    switch (type) {
        case Message::EncourageEntry: return Localize("ranking_encourage_entry");
        case Message::FirstRoundResult: return Localize("ranking_result_first_round");
        case Message::SecondRoundResult:
            return result("ranking_result_second_round", "ranking_result_second_round_with_store");
        case Message::RegionFinalResult:
            return result("ranking_result_region_final", "ranking_result_region_final_with_store");
        case Message::TamvaleResult: return Localize("ranking_result_tamvale");
        // `None` ends up here.
        default: return {};
    }
}

}  // namespace velmor
