import QtQuick
import QtQuick.Layouts
import Velmor

PopupFrame {
    titleKey: "delete_car_question"
    closable: true
    buttons: Button {
        id: deleteButton
        key: "delete"
        iconName: "trash"
        danger: true
    }

    Card {
        spacing: 10

        Photo {
            id: logoImage
            height: 96
            fillMode: Picture.Fit
            placeholder: "garage"
        }
        Caption {
            id: modelName
        }
        RowLayout {
            Heading {
                id: carName
                Layout.fillWidth: true
                size: Theme.huge
            }
            CarRankView {
                id: rankView
            }
        }
        Label {
            id: power
        }
        Caption {
            id: carTitle
            color: Theme.info
        }
    }
    Paragraph {
        key: "delete_car_warning"
        horizontalAlignment: Text.AlignHCenter
    }
}
