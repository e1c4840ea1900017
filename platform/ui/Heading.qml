import QtQuick
import Velmor

// A name, title or figure that stands out.
Label {
    font.pixelSize: Theme.large
    font.bold: true
}
