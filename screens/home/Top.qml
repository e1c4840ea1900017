import QtQuick
import Velmor

Page {
    canLeave: false
    actions: [
        Button {
            id: mileButton
            key: "miles"
            iconName: "mile"
            compact: true
        },
        Button {
            id: newsButton
            key: "news"
            compact: true
        }
    ]
    footer: [
        FooterTab {
            id: garageButton
            key: "garage"
            iconName: "garage"
        },
        FooterTab {
            id: rankButton
            key: "ranking"
            iconName: "ranking"
        },
        FooterTab {
            id: ticketButton
            key: "tickets"
            iconName: "ticket"
        },
        FooterTab {
            id: friendButton
            key: "friends"
            iconName: "friends"
        },
        FooterTab {
            id: menuButton
            key: "menu"
            iconName: "menu"
        }
    ]
    overlays: [
        Row {
            x: Theme.margin
            y: (Theme.header - height) / 2
            spacing: 10

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "logo"
                color: Theme.primary
            }
            Heading {
                key: "top_logo"
                font.letterSpacing: 1
            }
        },
        // Made when the player first asks for it.
        Loader {
            id: scratchTutorialLoader
            anchors.fill: parent
            active: false
            source: "ScratchTutorialView.qml"
        }
    ]

    // The page does not scroll, so that a drag or the wheel always belongs to the map, which takes the spare height.
    Item {
        anchors.fill: parent
        anchors.margins: Theme.margin

        CardButton {
            id: myPageButton
            width: parent.width
            key: "my_page"

            contentItem: Strip {
                spacing: Theme.margin

                Photo {
                    implicitWidth: 272
                    implicitHeight: 154
                    placeholder: "card"

                    Photo {
                        id: licenseImage
                        anchors.fill: parent
                    }
                }
                Rows {
                    Strip.fill: true
                    spacing: 4

                    Caption {
                        key: "my_page"
                    }
                    Heading {
                        id: playerName
                        size: Theme.huge
                    }
                    Caption {
                        visible: !licenseImage.visible
                        key: "top_make_licence"
                        size: Theme.tiny
                        color: Theme.info
                    }
                }
            }
        }

        NearStoreView {
            id: nearStoreView
            anchors.top: myPageButton.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: scratchRow.top
            anchors.bottomMargin: Theme.gap
            width: parent.width
        }

        Strip {
            id: scratchRow
            anchors.bottom: timelineButton.top
            anchors.bottomMargin: Theme.gap
            width: parent.width
            spacing: Theme.gap

            CardButton {
                id: scratchButton
                Strip.fill: true
                key: "scratch_lottery"

                contentItem: TopScratchView {
                    id: topScratchView
                }
            }
            IconButton {
                id: scratchHelpButton
                implicitHeight: scratchButton.implicitHeight
                key: "top_scratch_help"
                iconName: "help"
                ink: Theme.muted
                framed: true
            }
        }

        CardButton {
            id: timelineButton
            anchors.bottom: parent.bottom
            width: parent.width
            key: "timeline"
            topPadding: 14

            contentItem: Rows {
                spacing: 12

                Caption {
                    key: "timeline"
                    bold: true
                }
                TimelineEntry {
                    id: firstEntry
                }
                Divider {}
                TimelineEntry {
                    id: secondEntry
                }
            }
        }
    }
}
