import QtQuick
import Velmor

Item {
    implicitHeight: 210

    CardButton {
        id: rowButton
        anchors.fill: parent
        arrow: false
        marked: checkInButton.visible
        text: nameTextField.text
    }
    Picture {
        id: excitementImage
        x: 20
        y: 26
        width: 72
        height: 72
    }
    Label {
        id: nameTextField
        x: 110
        y: 18
        width: parent.width - x - 60
        bold: true
    }
    Icon {
        x: parent.width - 50
        y: 44
        name: "chevron"
        size: 36
        color: Theme.muted
    }
    Row {
        x: nameTextField.x
        y: 66
        spacing: 8

        Caption {
            id: distanceTextField
        }
        Caption {
            rightPadding: 8
            key: "store_km"
        }
        Tag {
            id: isEventingToggle
            key: "store_eventing"
            color: enabled ? Theme.info : Theme.raised
        }
        Tag {
            id: isWelcomingToggle
            key: "store_welcoming"
            color: enabled ? Theme.success : Theme.raised
        }
    }
    MileAmount {
        id: mileTextField
        x: 24
        anchors.verticalCenter: actions.verticalCenter
        color: checkInButton.visible ? Theme.primary : Theme.muted
    }
    Item {
        id: actions
        x: parent.width - width - 20
        y: 114
        width: playerButton.width + checkInButton.width + 12
        height: Theme.touch

        // A tap on the greyed button is not one on the row.
        MouseArea {
            anchors.fill: checkInNotActiveButton
        }
        Button {
            id: playerButton
            key: "store_players"
            iconName: "friends"
            compact: true
        }
        Button {
            id: checkInButton
            anchors.right: parent.right
            key: "check_in"
            iconName: "pin"
            compact: true
        }
        Button {
            id: checkInNotActiveButton
            anchors.right: parent.right
            visible: false
            enabled: false
            key: "check_in"
            iconName: "pin"
            compact: true
        }
    }
}
