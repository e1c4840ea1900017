import QtQuick
import Velmor

PopupFrame {
    titleKey: "stamp_sheet"
    closable: true

    ValueRow {
        id: sheetNumber
        key: "stamp_sheet_number"
        color: Theme.primary
    }
    Rows {
        id: cells
        columns: 5
        spacing: 10
    }
}
