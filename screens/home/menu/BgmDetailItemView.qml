import QtQuick
import QtQuick.Layouts
import Velmor

Card {
    padding: Theme.gap
    border.color: useButton.enabled ? Theme.line : Theme.primary

    RowLayout {
        spacing: 20

        IconButton {
            id: auditionButton
            key: "bgm_audition"
            iconName: "play"
            ink: Theme.primary
            framed: true
        }
        Label {
            id: bgmName
            Layout.fillWidth: true
            bold: true
        }
        Button {
            id: useButton
            Layout.minimumWidth: 160
            compact: true
        }
    }
}
