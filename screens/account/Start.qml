import QtQuick
import Velmor

Rectangle {
    id: screen

    anchors.fill: parent
    color: Theme.background

    Item {
        id: stage
        width: parent.width
        height: appStartPopup.y
        visible: appStartPopup.visible

        Item {
            id: hero
            y: (stage.height - height + 210) / 2
            width: parent.width
            height: Math.min(width * 0.8, stage.height - 210)
            clip: true

            // Short of room, the picture loses sky rather than wheels.
            Picture {
                y: (hero.height - height) * 0.85
                width: hero.width
                height: width * 0.8
                source: "Textures/Car/Hero"
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -1
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.background
                    }
                    GradientStop {
                        position: 0.3
                        color: Qt.alpha(Theme.background, 0)
                    }
                    GradientStop {
                        position: 0.84
                        color: Qt.alpha(Theme.background, 0)
                    }
                    GradientStop {
                        position: 0.97
                        color: Theme.background
                    }
                }
            }
        }
        Row {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(48, hero.y - 170)
            spacing: 20

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "logo"
                size: 92
                color: Theme.primary
            }
            Heading {
                key: "start_logo"
                size: 2 * Theme.huge
                font.letterSpacing: 4
            }
        }
        Label {
            anchors.top: logo.bottom
            width: parent.width
            key: "start_tagline"
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Rows {
        id: appStartPopup
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - height - 40
        width: Math.min(parent.width - 2 * Theme.margin, 702)
        visible: false

        Button {
            id: startButton
            height: 104
            key: "start_new_player"
            primary: true
            font.pixelSize: Theme.large
        }
        Rows {
            columns: 2

            Button {
                id: restoreButton
                key: "start_restore"
                iconName: "refresh"
            }
            Button {
                id: contactsButton
                key: "start_contact"
                iconName: "help"
            }
        }
        // Made only where it is offered.
        Loader {
            id: debugPanelLoader
            active: false
            visible: active
            source: "StartDebugPanel.qml"
        }
    }

    // Made when a new player first asks for it.
    Loader {
        id: termsPopupLoader
        anchors.fill: parent
        active: false
        source: "TermsPopup.qml"
    }
}
