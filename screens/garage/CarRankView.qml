import QtQuick
import Velmor

Item {
    id: badge

    // How much finer the pictures are drawn, for a badge that gets scaled up or captured.
    property real detail: 1

    implicitWidth: 119
    implicitHeight: 44

    Picture {
        id: rankBgImage
        anchors.fill: parent
        detail: badge.detail
    }
    Picture {
        id: rankTextImage
        anchors.fill: parent
        detail: badge.detail
    }
    Label {
        id: rankText
        anchors.centerIn: parent
        width: parent.width * 0.8
        size: Math.max(1, parent.height / 2)
        bold: true
        color: Theme.background
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
    }
}
