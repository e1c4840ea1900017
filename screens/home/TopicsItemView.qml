import QtQuick
import Velmor

CardButton {
    id: rowButton

    // A long list draws only the rows in view; a hidden row keeps the height it was laid out at.
    readonly property bool inView: Rows.inView

    arrow: false
    text: headline.title
    background.visible: inView

    contentItem: Rows {
        visible: rowButton.inView

        Photo {
            id: bannerImage
            height: width * 240 / 712
            placeholder: "news"
        }
        TopicsHeadlineView {
            id: headline
        }
    }
}
