import QtQuick
import Velmor

// Text that wraps.
Label {
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    verticalAlignment: Text.AlignTop
}
