import QtQuick
import Velmor

Item {
    implicitHeight: stage.height + 112

    Rectangle {
        id: stage
        width: parent.width
        height: Math.min(Math.round(width * 0.53), 480)
        color: Theme.raised

        Picture {
            anchors.fill: parent
            visible: carImage.empty
            source: "Textures/Car/Placeholder"
            fillMode: Picture.Crop
        }
        Picture {
            id: carImage
            anchors.fill: parent
            fillMode: Picture.Crop
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -1
            width: parent.width
            height: 90
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.clear
                }
                GradientStop {
                    position: 0.8
                    color: Theme.background
                }
            }
        }
    }
    Rectangle {
        x: Theme.margin
        y: Theme.margin
        width: Math.min(title.implicitWidth + 84, parent.width - 160)
        height: 56
        visible: title.text !== ""
        radius: 28
        color: Theme.scrim

        Icon {
            x: 16
            y: 12
            name: "star_filled"
            size: 32
            color: Theme.primary
        }
        Label {
            id: title
            anchors.fill: parent
            anchors.leftMargin: 58
            anchors.rightMargin: 20
            size: Theme.small
            bold: true
        }
    }
    IconButton {
        id: selectImageButton
        x: parent.width - width - Theme.gap
        y: 8
        topInset: 8
        leftInset: 8
        rightInset: 8
        bottomInset: 8
        framed: true
        key: "garage_image"
        iconName: "camera"
    }

    Row {
        x: Theme.margin + 4
        y: stage.height - 20
        spacing: 20

        Heading {
            id: carName
            width: Math.min(implicitWidth, logoImage.x - 180)
            height: 72
            size: Theme.huge
        }
        CarRankView {
            id: rankView
            y: 12
            width: 130
            height: 48
        }
    }
    Picture {
        id: logoImage
        x: parent.width - width - Theme.margin
        y: stage.height - 20
        width: 240
        height: 72
    }
    Caption {
        id: modelName
        x: Theme.margin + 4
        y: stage.height + 58
        width: power.x - x - Theme.gap
    }
    Label {
        id: power
        x: parent.width - width - Theme.margin - 4
        y: stage.height + 58
        size: Theme.small
        bold: true
        color: Theme.info
    }
}
