import QtQuick
import Velmor

Item {
    id: frame

    visible: false

    Rectangle {
        id: outline
        antialiasing: true
        color: Theme.clear
        border.color: Theme.primary
        border.width: 3

        DragArea {
            id: moveArea
            anchors.centerIn: parent
            width: Math.max(parent.width, 144)
            height: Math.max(parent.height, 108)
            space: frame
            confined: true
            cursorShape: Qt.SizeAllCursor
        }
    }
    LicenseFrameHandle {
        id: rotationHandle
        space: frame
        target: outline
        corner: Qt.point(1, -1)
        key: "licenseEdit_rotate"
        iconName: "refresh"
    }
    LicenseFrameHandle {
        id: upperScaleHandle
        space: frame
        target: outline
        corner: Qt.point(-1, -1)
        key: "licenseEdit_scale"
        iconName: "expand"
    }
    LicenseFrameHandle {
        id: scaleHandle
        space: frame
        target: outline
        corner: Qt.point(1, 1)
        key: "licenseEdit_scale"
        iconName: "expand"
    }
}
