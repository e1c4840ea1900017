import QtQuick
import Velmor

DialogFrame {
    titleKey: "scratch_confirm_title"

    Picture {
        height: 240
        source: "Textures/Tutorial/Scratch_1"
    }
    CountChange {
        id: change
        key: "scratch_cards_held"
    }
}
