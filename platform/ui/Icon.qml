import QtQuick
import Velmor

// One of Textures/Icons, in one colour.
Picture {
    property string name
    property int size: 44

    source: name ? "Textures/Icons/" + name : ""
    color: enabled ? Theme.text : Theme.disabled
    // Its own size also in a layout, whatever the size of its file.
    sizedByPicture: false
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
}
