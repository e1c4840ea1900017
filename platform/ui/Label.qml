import QtQuick
import Velmor

// One line of plain text, elided when it does not fit, in the app's font at the size of body text unless it says
// otherwise. `key` gives it a localised caption.
Text {
    id: label

    property string key
    property alias size: label.font.pixelSize
    property alias bold: label.font.bold

    text: key ? Texts.get(key) : ""
    textFormat: Text.PlainText
    color: Theme.text
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
