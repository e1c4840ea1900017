import QtQuick
import Velmor

ScratchItemPage {
    titleKey: "scratch_organize_title"
    canLeave: false
    actions: Button {
        id: cancelOrFinishButton
        compact: true
    }
}
