import QtQuick
import Velmor

TextField {
    key: "registerid_access_code_hint"
    inputMethodHints: Qt.ImhDigitsOnly
    horizontalAlignment: TextInput.AlignHCenter
}
