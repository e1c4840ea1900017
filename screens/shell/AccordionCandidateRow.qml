import QtQuick
import Velmor

CardButton {
    id: row

    implicitHeight: 144
    leftPadding: 240

    contentItem: Paragraph {
        text: row.text
        bold: true
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    Photo {
        id: thumbnailImage
        x: 16
        y: 16
        width: 200
        height: 112
        placeholder: "garage"
    }
}
