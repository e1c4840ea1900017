import QtQuick
import QtQuick.Layouts
import Velmor

Card {
    property alias key: kind.key
    property alias source: image.source

    padding: 20

    RowLayout {
        spacing: Theme.margin

        Picture {
            id: image
            Layout.preferredWidth: 104
            Layout.preferredHeight: 104
        }
        Rows {
            Layout.fillWidth: true
            spacing: 0

            Label {
                id: kind
                bold: true
            }
            Caption {
                id: itemNameText
                visible: text !== ""
            }
        }
        Heading {
            id: rateText
            color: Theme.primary
        }
    }
}
