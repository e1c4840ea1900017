import QtQuick
import Velmor

// A mile figure that the player has earned at a store nearby.
Label {
    size: Theme.tiny
    bold: true
    color: Theme.primary
}
