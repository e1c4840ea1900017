import QtQuick
import Velmor

Item {
    id: stage

    clip: true

    // Stored layouts count in the units of this area, whatever the window. It has the saved picture's proportions.
    Item {
        anchors.centerIn: parent
        width: 850
        height: 480
        scale: Math.min((stage.width - 2 * Theme.margin) / width, (stage.height - 2 * Theme.margin) / height)

        Rectangle {
            anchors.fill: parent
            anchors.margins: -Theme.border
            color: Theme.line
        }
        // What is saved. Its children are the seven layers and nothing else.
        Rectangle {
            id: editImage
            anchors.fill: parent
            color: Theme.surface
            clip: true

            LicenseLayerView {
                id: bg
                anchors.fill: parent
                fillMode: Picture.Crop
            }
            LicenseLayerView {
                id: parts0
            }
            LicenseLayerView {
                id: parts1
            }
            LicenseLayerView {
                id: parts2
            }
            LicenseLayerView {
                id: parts3
            }
            LicenseLayerView {
                id: car
            }
            LicenseNameAndRankLayerView {
                id: carNameAndRank
                anchors.fill: parent
            }
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: editImage.visibleChildren.length === 0
            key: "licenseEdit_empty"
            iconName: "card"
        }
        LicenseImageFrameView {
            id: targetFrame
            anchors.fill: parent
        }
    }
}
