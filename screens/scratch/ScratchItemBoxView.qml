import QtQuick
import Velmor

ScratchItemPage {
    titleKey: "scratch_item_box"
    closes: true
    actions: Button {
        id: organizeBoxButton
        key: "scratch_organize"
        compact: true
    }
}
