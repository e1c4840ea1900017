import QtQuick
import Velmor

Page {
    titleKey: "licenseEdit_title"
    footer: [
        Button {
            id: initializeButton
            key: "licenseEdit_reset"
        },
        Button {
            id: saveButton
            key: "save"
            primary: true
        }
    ]
    overlays: LicenseCarNameLayoutPopup {
        id: nameLayoutPopup
    }

    LicenseImageView {
        id: imageView
        width: parent.width
        height: panel.y
    }
    Rows {
        id: panel
        x: Theme.margin
        y: parent.height - height - 8
        width: parent.width - 2 * Theme.margin
        spacing: 4

        Caption {
            key: "licenseEdit_hint"
            size: Theme.tiny
            horizontalAlignment: Text.AlignHCenter
        }
        LicenseOperationView {
            id: operationView
        }
        LicensePartsInfoView {
            id: partsInfoView
        }
    }
}
