import QtQuick
import Velmor

PopupFrame {
    titleKey: "scratch_sort"
    closable: true

    Rows {
        id: filterViews
        spacing: 10
    }
}
