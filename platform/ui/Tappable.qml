import QtQuick
import Velmor

// The base of every button: no look of its own, a localised caption that is also its accessible name.
TappableBase {
    property string key

    text: key ? Texts.get(key) : ""
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: text
}
