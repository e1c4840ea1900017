import QtQuick
import Velmor

LicensePickerPage {
    titleKey: "license_select_bg"
    closes: true
    footer: Pager {
        id: pager
    }
}
