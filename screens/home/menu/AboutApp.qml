import QtQuick
import Velmor

Page {
    titleKey: "about_title"
    overlays: PopupFrame {
        id: versionPopup
        titleKey: "about_version"
        closable: true

        Paragraph {
            id: versionText
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ScrollList {
        anchors.fill: parent

        Picture {
            height: width * 0.72
            source: "Textures/Car/Hero"
            fillMode: Picture.Crop
            radius: Theme.cardRadius
        }
        MenuRow {
            id: termsButton
            key: "terms"
            iconName: "news"
        }
        MenuRow {
            id: privacyPolicyButton
            key: "privacy_policy"
            iconName: "lock"
        }
        MenuRow {
            id: privacyOptionButton
            key: "about_privacy_option"
            iconName: "external"
        }
        MenuRow {
            id: versionButton
            key: "about_version"
            iconName: "info"
        }
    }
}
