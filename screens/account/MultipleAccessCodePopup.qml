import QtQuick
import Velmor

AccessCodeFrame {
    spacing: Theme.gap

    Paragraph {
        bottomPadding: 8
        key: "registerid_choose_card_message"
        horizontalAlignment: Text.AlignHCenter
    }
    ChoiceRow {
        id: firstCard
    }
    ChoiceRow {
        id: secondCard
    }
    ChoiceRow {
        id: thirdCard
    }
    ChoiceRow {
        id: typedCard
        key: "registerid_another_card"
    }
    AccessCodeField {
        id: textField
        visible: typedCard.visible
    }
}
