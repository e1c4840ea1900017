import QtQuick
import Velmor

Rows {
    columns: 3
    spacing: 12

    Button {
        id: toFrontButton
        key: "licenseEdit_front"
        iconName: "up"
        compact: true
    }
    Button {
        id: toBackButton
        key: "licenseEdit_back"
        iconName: "down"
        compact: true
    }
    Button {
        id: deleteButton
        key: "delete"
        iconName: "trash"
        compact: true
        danger: true
    }
}
