import QtQuick
import QtQuick.Layouts
import Velmor

Rows {
    property alias titleSize: titleField.size
    readonly property alias title: titleField.text

    spacing: 10

    RowLayout {
        spacing: 12

        Tag {
            id: newImage
            key: "topics_unread"
            color: Theme.alert
        }
        Tag {
            id: categoryText
            visible: text !== ""
            color: Theme.line
            ink: Theme.text
        }
        Caption {
            id: tagField
            Layout.fillWidth: true
            size: Theme.tiny
            color: Theme.info
        }
        Caption {
            id: dateField
            size: Theme.tiny
        }
    }
    Paragraph {
        id: titleField
        bold: true
    }
}
