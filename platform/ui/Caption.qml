import QtQuick
import Velmor

// A quiet line beside or above the main one.
Label {
    color: Theme.muted
    font.pixelSize: Theme.small
}
