import QtQuick
import Velmor

Page {
    titleKey: "my_page"
    overlays: [
        CarTicketPopup {
            id: carTicketPopup
        },
        FullScreenImageView {
            id: fullScreenImage
        }
    ]

    ScrollList {
        anchors.fill: parent

        Card {
            padding: 20
            spacing: 12

            Photo {
                id: licenseImage
                height: width * 768 / 1360
                placeholder: ""

                EmptyState {
                    anchors.centerIn: parent
                    visible: licenseImage.empty
                    key: "mypage_no_license"
                    iconName: "card"
                }
            }
            Rows {
                columns: 3
                spacing: 12

                Button {
                    id: saveImageButton
                    key: "save"
                    iconName: "download"
                    compact: true
                }
                Button {
                    id: shareImageButton
                    key: "share"
                    iconName: "share"
                    compact: true
                }
                Button {
                    id: fullScreenButton
                    key: "mypage_full_screen"
                    iconName: "expand"
                    compact: true
                }
            }
            Button {
                id: editLicenseButton
                key: "mypage_edit_license"
                iconName: "edit"
                primary: true
            }
        }
        Paragraph {
            id: infomationText
            padding: 8
            key: "mypage_information_unlinked"
            size: Theme.small
            color: Theme.muted
        }
        Rows {
            columns: 2

            MenuRow {
                id: mileButton
                key: "miles"
                iconName: "mile"
            }
            MenuRow {
                id: friendButton
                key: "friends"
                iconName: "friends"
            }
        }
        MenuRow {
            id: carTicketButton
            key: "mypage_car_ticket"
            iconName: "ticket"
        }
        MenuRow {
            id: editNameButton
            key: "mypage_edit_name"
            iconName: "user"
        }
        MenuRow {
            id: registerIdButton
            key: "mypage_register_id"
            iconName: "card"
        }
    }
}
