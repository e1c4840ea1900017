import QtQuick
import Velmor

Page {
    titleKey: "license_title"

    ScrollList {
        anchors.fill: parent

        MenuRow {
            id: titleButton
            key: "license_title"
            iconName: "star"
        }
    }
}
