#pragma once

#include <array>

#include "platform/engine/widgets/Toggle.h"
#include "screens/account/AccessCodePopup.h"
#include "server/commands/GetRegisteredHlCardsApi.h"

namespace velmor {

/// Offers the cards that the maker account holds and, while it has room for another, a field to type a code into.
class MultipleAccessCodePopup : public CanvasSingleton<MultipleAccessCodePopup, AccessCodeForm> {
public:
    /// The first card is chosen.
    void Initialize(std::vector<GetZelvatagCard> list);

private:
    void Awake() override;
    QString AccessCode() const override;

    std::array<Toggle, 3> registeredAccessCodeText{{{this, "firstCard"}, {this, "secondCard"}, {this, "thirdCard"}}};
    Toggle typedCard{this, "typedCard"};
    std::vector<GetZelvatagCard> cards;
};

}  // namespace velmor
