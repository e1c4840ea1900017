import QtQuick
import Velmor

AlbumPage {
    titleKey: "garage_image"
}
