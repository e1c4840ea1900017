import QtQuick
import Velmor

AlbumItemView {
    id: choice
    placeholder: "garage"

    Tag {
        id: selectedImage
        x: 20
        y: 20
        visible: choice.marked
        key: "garage_image_selected"
    }
}
