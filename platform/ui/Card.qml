import QtQuick
import Velmor

// A panel. Its children are stacked, each over the whole width.
Rectangle {
    default property alias content: rows.data
    property alias items: rows
    property alias padding: rows.padding
    property alias spacing: rows.spacing
    property alias columns: rows.columns

    implicitHeight: rows.height
    color: Theme.surface
    radius: Theme.cardRadius
    border.color: Theme.line
    border.width: Theme.border

    Rows {
        id: rows
        width: parent.width
        padding: Theme.margin
    }
}
