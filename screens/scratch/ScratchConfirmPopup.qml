import QtQuick
import Velmor

DialogFrame {
    titleKey: "scratch_confirm_title"

    ScratchCountChange {
        id: change
        beforeKey: "scratch_cards_held"
        afterKey: "scratch_cards_after"
    }
}
