import QtQuick
import Velmor

PopupFrame {
    titleKey: "licenseEdit_name_layout"
    closable: true
    buttons: Button {
        id: okButton
        key: "ok"
        primary: true
    }

    Rows {
        columns: 2

        ChoiceRow {
            id: upperLeft
            height: 140
            key: "licenseEdit_upper_left"
        }
        ChoiceRow {
            id: upperRight
            height: 140
            key: "licenseEdit_upper_right"
        }
        ChoiceRow {
            id: lowerLeft
            height: 140
            key: "licenseEdit_lower_left"
        }
        ChoiceRow {
            id: lowerRight
            height: 140
            key: "licenseEdit_lower_right"
        }
    }
}
