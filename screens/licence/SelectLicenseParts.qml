import QtQuick
import Velmor

LicensePickerPage {
    titleKey: "license_select_parts"
    columns: 3
    footer: Pager {
        id: pager
    }
}
