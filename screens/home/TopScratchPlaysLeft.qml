import QtQuick
import Velmor

// How many scratch plays are left today, under the scratch card.
Caption {
    leftPadding: 10
    size: Theme.tiny
    color: Theme.info
}
