import QtQuick
import Velmor

Page {
    titleKey: "license_select_parts"
    closes: true

    ScrollList {
        anchors.fill: parent

        MenuRow {
            id: titleView
            key: "license_title"
            iconName: "star"
            fill: Theme.raised
        }
        Rows {
            id: categoryViews
            columns: 2
        }
    }
}
