import QtQuick
import Velmor

// A paged grid of album pictures, with the pop-up and the full-screen view of one.
Page {
    footer: Pager {
        id: pager
    }
    overlays: [
        AlbumDetailPopup {
            id: albumPopup
        },
        FullScreenImageView {
            id: fullScreenImage
        }
    ]

    ItemCount {
        id: countText
        key: "album_picture_count"
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: countText.height
        topPadding: 0
        columns: 2
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "album_no_picture"
        iconName: "photo"
    }
}
