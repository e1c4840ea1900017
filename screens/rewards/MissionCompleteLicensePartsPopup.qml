import QtQuick
import Velmor

PopupFrame {
    titleKey: "reward_earned"

    Card {
        Rows {
            columns: visibleChildren.length

            Photo {
                id: material0
                height: 220
                fillMode: Picture.Fit
                placeholder: "gift"
            }
            Photo {
                id: material1
                height: 220
                fillMode: Picture.Fit
                placeholder: "gift"
            }
            Photo {
                id: material2
                height: 220
                fillMode: Picture.Fit
                placeholder: "gift"
            }
        }
        RewardCount {
            id: numberOfLicenseParts
            name: Texts.get("mile_compensation_license")
        }
    }
    Paragraph {
        id: context
        horizontalAlignment: Text.AlignHCenter
    }

    buttons: [
        Button {
            id: licenseButton
            key: "reward_edit_license"
        },
        Button {
            id: okButton
            key: "ok"
            primary: true
        }
    ]
}
