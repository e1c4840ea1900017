import QtQuick
import Velmor

// Shows or hides the layer whose thumbnail stands above it.
Switch {
    property string layerKey

    key: "licenseEdit_show"
    checked: true
    implicitWidth: 200
    leftPadding: width - rightPadding - implicitContentWidth
    Accessible.description: Texts.get(layerKey)
}
