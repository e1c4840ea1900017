import QtQuick
import Velmor

// A large number, `text`, under its caption.
Rows {
    property alias key: caption.key
    property alias text: figure.text
    property alias color: figure.color

    spacing: 0

    Caption {
        id: caption
        horizontalAlignment: Text.AlignHCenter
    }
    Heading {
        id: figure
        size: 64
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
    }
}
