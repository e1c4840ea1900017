import QtQuick
import Velmor

// A figure that stands out under its caption, with an optional emblem on the right.
Rectangle {
    id: tile

    property alias key: caption.key
    property alias text: value.text
    property alias ink: value.color
    property alias source: emblem.source

    implicitHeight: 128
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.border

    Caption {
        id: caption
        x: 20
        y: 16
        width: tile.width - 40
        fontSizeMode: Text.HorizontalFit
    }
    Heading {
        id: value
        x: 20
        y: 52
        width: tile.width - (emblem.empty ? 40 : 112)
        height: 60
        size: Theme.huge
        fontSizeMode: Text.HorizontalFit
    }
    Picture {
        id: emblem
        x: tile.width - 84
        y: 48
        width: 64
        height: 64
    }
}
