import QtQuick
import Velmor

// A panel. Its children are stacked, each over the whole width.
Rectangle {
    default property alias content: stack.data
    property alias items: stack
    property alias padding: stack.padding
    property alias topPadding: stack.topPadding
    property alias spacing: stack.spacing
    property alias columns: stack.columns

    implicitHeight: stack.height
    color: Theme.surface
    radius: Theme.cardRadius
    border.color: Theme.line
    border.width: Theme.border

    Rows {
        id: stack
        width: parent.width
        padding: Theme.margin
    }
}
