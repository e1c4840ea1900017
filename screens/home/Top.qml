import QtQuick
import QtQuick.Layouts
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
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        CardButton {
            id: myPageButton
            Layout.fillWidth: true
            key: "my_page"

            contentItem: RowLayout {
                spacing: Theme.margin

                Photo {
                    Layout.preferredWidth: 272
                    Layout.preferredHeight: 154
                    placeholder: "card"

                    Photo {
                        id: licenseImage
                        anchors.fill: parent
                    }
                }
                Rows {
                    Layout.fillWidth: true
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
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        RowLayout {
            spacing: Theme.gap

            CardButton {
                id: scratchButton
                Layout.fillWidth: true
                key: "scratch_lottery"

                contentItem: TopScratchView {
                    id: topScratchView
                }
            }
            IconButton {
                id: scratchHelpButton
                Layout.preferredHeight: scratchButton.height
                key: "top_scratch_help"
                iconName: "help"
                ink: Theme.muted
                framed: true
            }
        }

        CardButton {
            id: timelineButton
            Layout.fillWidth: true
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
