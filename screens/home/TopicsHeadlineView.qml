import QtQuick
import Velmor

Rows {
    property alias titleSize: titleField.size
    readonly property alias title: titleField.text

    spacing: 10

    Strip {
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
            Strip.fill: true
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
