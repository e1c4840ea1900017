import QtQuick
import Velmor

Page {
    titleKey: "setting_change_bgm"

    ScrollList {
        anchors.fill: parent

        Paragraph {
            id: informationText
            key: "bgm_information_select_use"
            leftPadding: 4
            color: Theme.muted
        }
        Rows {
            id: rows
        }
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        iconName: "music"
    }
}
