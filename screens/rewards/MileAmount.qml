import QtQuick
import Velmor

// A figure, `text`, between an optional caption and its unit, by default miles.
Row {
    property alias key: caption.key
    property alias unitKey: unit.key
    property alias text: figure.text
    property alias size: figure.size
    property alias color: figure.color

    spacing: 10

    Caption {
        id: caption
        anchors.baseline: figure.baseline
        visible: text !== ""
    }
    Heading {
        id: figure
        text: "-"
    }
    Caption {
        id: unit
        anchors.baseline: figure.baseline
        key: "mile_unit"
    }
}
