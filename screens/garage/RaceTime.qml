import QtQuick
import Velmor

// A time on a course, or grey dashes while its `text` is empty.
Label {
    id: time
    bold: true
    horizontalAlignment: Text.AlignRight

    Label {
        anchors.fill: parent
        visible: time.text === ""
        key: "race_time_blank"
        size: time.size
        color: Theme.disabled
        horizontalAlignment: time.horizontalAlignment
    }
}
