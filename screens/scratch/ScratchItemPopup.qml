import QtQuick
import Velmor

DialogFrame {
    titleKey: "scratch_new_cards_title"

    Picture {
        height: 300
        source: "Textures/Tutorial/Scratch_1"
    }
    ScratchFigure {
        id: scratchCountText
        key: "scratch_new_cards"
    }
    Paragraph {
        key: "scratch_new_cards_message"
        horizontalAlignment: Text.AlignHCenter
    }
}
