import QtQuick
import Velmor

AlbumPage {
    titleKey: "album"
    actions: IconButton {
        id: informationButton
        key: "album_information_title"
        iconName: "info"
    }
}
