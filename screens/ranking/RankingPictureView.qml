import QtQuick
import Velmor

Item {
    anchors.fill: parent

    AlbumDetailPopup {
        id: albumPopup
    }
    FullScreenImageView {
        id: fullScreenImage
    }
}
