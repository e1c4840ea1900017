import QtQuick
import Velmor

LicensePickerPage {
    titleKey: "license_select_car"
    closes: true
    countKey: "license_photo_count"
    emptyKey: "license_no_photo"
    emptyIconName: "camera"
}
