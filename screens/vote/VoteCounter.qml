import QtQuick
import Velmor

// A number of votes, `text`, under its caption.
Rectangle {
    id: counter

    property alias key: caption.key
    property alias text: figure.text
    property alias iconName: glyph.name
    property color ink: Theme.primary

    implicitHeight: 120
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.border

    Icon {
        id: glyph
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: "ticket"
        size: 52
        color: counter.ink
    }
    Caption {
        id: caption
        x: 96
        y: 12
        width: parent.width - x - Theme.gap
        key: "vote_held"
    }
    Heading {
        id: figure
        x: caption.x
        y: 44
        width: caption.width
        height: 64
        text: "0"
        size: Theme.huge
        color: counter.ink
        fontSizeMode: Text.HorizontalFit
    }
}
