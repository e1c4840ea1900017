import QtQuick
import Velmor

// A page dot: the lit pill for the current page, the small dot for the others.
Item {
    objectName: "PageControlDot"
    width: onObj.visible ? onObj.width : offObj.width
    height: 16

    Rectangle {
        id: onObj
        width: 40
        height: parent.height
        radius: 8
        visible: false
        color: Theme.primary
    }
    Rectangle {
        id: offObj
        width: 16
        height: parent.height
        radius: 8
        color: Theme.disabled
    }
}
