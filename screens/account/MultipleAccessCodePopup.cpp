/*
 * Fills up to three rows with registered cards and leaves the typed entry for when a row is free.
 * The chosen toggle decides whether AccessCode answers with a listed card or with the typed text
 * of the base form.
 */
#include "screens/account/MultipleAccessCodePopup.h"

#include "framework/util/VelmorUtil.h"

namespace velmor {

void MultipleAccessCodePopup::Awake() {
    // Typing chooses the typed entry, so that the text is not passed over for a listed card.
    textField.OnTextEdited({this, [this] { typedCard.SetIsOn(true); }});
}

void MultipleAccessCodePopup::Initialize(std::vector<GetZelvatagCard> list) {
    cards = std::move(list);
    // Five cards are cut to three, so an index into cards is also one into the rows.
    cards.resize(std::min(cards.size(), registeredAccessCodeText.size()));
    for (size_t i = 0; i < registeredAccessCodeText.size(); ++i) {
        const Toggle& row = registeredAccessCodeText[i];
        row.SetActive(i < cards.size());
        if (i < cards.size()) row.SetText(VelmorUtil::FormatAccessCodeString(cards[i].access_code));
    }
    typedCard.SetActive(cards.size() < registeredAccessCodeText.size());
    registeredAccessCodeText.front().SetIsOn(true);
}

QString MultipleAccessCodePopup::AccessCode() const {
    for (size_t i = 0; i < cards.size(); ++i)
        if (registeredAccessCodeText[i].IsOn()) return cards[i].access_code;
    return AccessCodeForm::AccessCode();
}

}  // namespace velmor
