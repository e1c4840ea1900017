import QtQuick
import Velmor

// A row of a WheelPicker: its number, drawn smaller and fainter the further it has rolled from the mark.
Tappable {
    id: row

    required property int index
    // In rows; negative above the mark.
    property real offset
    readonly property real distance: Math.min(Math.abs(offset), 3)

    text: index + 1
    focusPolicy: Qt.NoFocus

    contentItem: Heading {
        text: row.text
        size: Theme.huge
        color: row.distance < 0.5 ? Theme.primary : Theme.text
        opacity: 1 - row.distance * 0.26
        scale: 1.2 - row.distance * 0.2
        horizontalAlignment: Text.AlignHCenter

        transform: Translate {
            y: -row.offset * row.distance * 4
        }
    }
}
