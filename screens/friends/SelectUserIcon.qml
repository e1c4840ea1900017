import QtQuick
import Velmor

Page {
    titleKey: "icon_select_title"

    ScrollList {
        id: rows
        anchors.fill: parent
        columns: 3
    }
}
