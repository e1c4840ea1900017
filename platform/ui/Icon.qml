import QtQuick
import QtQuick.Layouts
import Velmor

// One of Textures/Icons, in one colour.
Picture {
    property string name
    property int size: 44

    source: name ? "Textures/Icons/" + name : ""
    color: enabled ? Theme.text : Theme.disabled
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
}
