import QtQuick
import Velmor

Rows {
    spacing: 12

    LicenseUpperPartsInfoView {
        id: upperPartsInfoView
    }
    LicenseLowerPartsInfoView {
        id: lowerPartsInfoView
    }
}
