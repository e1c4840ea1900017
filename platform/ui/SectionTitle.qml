import QtQuick
import Velmor

// The title above a group of cards or rows.
Caption {
    topPadding: 8
    leftPadding: 4
    font.bold: true
}
