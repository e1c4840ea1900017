import QtQuick
import Velmor

Rows {
    spacing: 12

    SectionTitle {
        key: "licenseEdit_layers"
    }
    Rows {
        columns: 3
        spacing: 12

        LicenseThumbnailView {
            id: bgThumbnail
            key: "licenseEdit_bg"
        }
        LicenseThumbnailView {
            id: carThumbnail
            key: "licenseEdit_car"
        }
        LicenseThumbnailView {
            id: carNameThumbnail
            key: "licenseEdit_name"
        }
        LicenseLayerSwitch {
            id: bgOnOffSlider
            layerKey: "licenseEdit_bg"
        }
        LicenseLayerSwitch {
            id: carOnOffSlider
            layerKey: "licenseEdit_car"
        }
        LicenseLayerSwitch {
            id: nameOnOffSlider
            layerKey: "licenseEdit_name"
        }
    }
}
