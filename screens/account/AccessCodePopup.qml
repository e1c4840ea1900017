import QtQuick
import Velmor

AccessCodeFrame {
    Paragraph {
        key: "registerid_access_code_message"
        horizontalAlignment: Text.AlignHCenter
    }
    AccessCodeField {
        id: textField
    }
}
