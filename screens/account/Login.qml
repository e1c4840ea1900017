import QtQuick
import Velmor

// Only ever seen through the loading overlay.
Rectangle {
    anchors.fill: parent
    color: Theme.black
}
