import QtQuick
import Velmor

CardButton {
    id: rowButton
    arrow: false
    text: headline.title

    contentItem: Rows {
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
