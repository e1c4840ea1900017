import QtQuick
import QtQuick.Layouts
import Velmor

CardButton {
    id: row

    contentItem: RowLayout {
        spacing: Theme.margin

        Photo {
            id: thumbnailImage
            Layout.preferredWidth: 168
            Layout.preferredHeight: 168
            placeholder: "music"
        }
        Heading {
            id: categoryName
            Layout.fillWidth: true
            text: row.text
            wrapMode: Text.Wrap
        }
        Tag {
            id: newImage
            key: "bgm_new"
            color: Theme.alert
        }
    }
}
