import QtQuick
import Velmor

Item {
    id: row

    // A long list draws only the rows in view.
    readonly property bool inView: Rows.inView

    implicitHeight: footer.y + footer.height + 18

    // Only a row in view is in the scene, since the renderer visits every item in it at each frame of a scroll. Put
    // back, it comes last among the row's children, and stays beneath the footer and the cover by its z.
    Item {
        parent: row.inView ? row : null
        z: -1
        visible: row.inView
        width: row.width
        height: row.height

        CardButton {
            id: rowButton
            anchors.fill: parent
            enabled: false
            arrow: enabled
            text: nameText.text
        }

        Photo {
            id: carImage
            x: 20
            y: 20
            width: 226
            height: 128
            placeholder: logoImage.empty ? "garage" : ""

            Picture {
                id: logoImage
                anchors.fill: parent
                anchors.margins: 16
            }
            // Only some lists open the photo.
            Loader {
                id: carImageButtonLoader
                anchors.fill: parent
                active: false
                visible: active
                sourceComponent: Tappable {
                    id: carImageButton
                    key: "car_picture"

                    background: Rectangle {
                        visible: carImageButton.down
                        // Rounded only while shown: the software renderer draws the corners of a hidden
                        // rectangle as well.
                        radius: visible ? Theme.radius : 0
                        color: Theme.scrim
                    }
                }
            }
        }

        Item {
            x: 268
            y: 16
            width: parent.width - x - (rowButton.arrow ? 56 : 20)

            Caption {
                id: medelNameText
                width: parent.width
            }
            Heading {
                id: nameText
                y: 40
                width: rankView.x - 8
            }
            CarRankView {
                id: rankView
                anchors.right: parent.right
                anchors.verticalCenter: nameText.verticalCenter
            }
            Label {
                id: powerText
                y: 96
                width: parent.width
                size: Theme.small
            }
        }
    }

    Strip {
        id: footer
        x: 20
        y: 158
        width: parent.width - 40
        spacing: 12

        Caption {
            id: titleTextField
            Strip.fill: true
            visible: !returnInfoLoader.active
            color: Theme.info
        }
        // Only the list of returned cars says when and where each was last played.
        Loader {
            id: returnInfoLoader
            Strip.fill: true
            active: false
            visible: active
            sourceComponent: Strip {
                spacing: 12

                Caption {
                    id: lastPlayedAtTime
                }
                Caption {
                    id: prefecture
                    Strip.fill: true
                }
                Caption {
                    key: "return_count"
                }
                Label {
                    id: returnCount
                    bold: true
                }
            }
        }
        // Each badge is made only for a car that has it.
        Loader {
            id: badgeShieldLoader
            active: false
            visible: active
            sourceComponent: Tag {
                id: badgeShield
                key: "badge_shield"
                color: Theme.success
            }
        }
        Loader {
            id: badgeStopLoader
            active: false
            visible: active
            sourceComponent: Tag {
                id: badgeStop
                key: "badge_stop"
                color: Theme.alert
            }
        }
        Caption {
            id: consecutiveWins
            visible: text !== ""
        }
        // Only the lists of partners have the button.
        Loader {
            id: registerButtonLoader
            active: false
            visible: active
            sourceComponent: Button {
                id: registerButton
                compact: true
                implicitWidth: Math.max(180, implicitContentWidth + leftPadding + rightPadding)
                // A picture given to the button is drawn in place of its own look; the caption stays its accessible name.
                contentItem.visible: registerButtonImage.empty
                background.visible: registerButtonImage.empty

                Picture {
                    id: registerButtonImage
                    anchors.centerIn: parent
                    width: 128
                    height: 62
                    visible: !empty
                }
            }
        }
    }

    // Only a car that cannot be chosen is covered.
    Loader {
        id: unAvailableLoader
        anchors.fill: parent
        active: false
        visible: active
        sourceComponent: Rectangle {
            radius: Theme.cardRadius
            color: Theme.scrim

            Paragraph {
                id: unAvailableText
                anchors.centerIn: parent
                width: parent.width - 48
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
