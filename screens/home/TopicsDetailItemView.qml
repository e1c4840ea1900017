import QtQuick
import Velmor

Page {
    visible: false
    titleKey: "news"

    ScrollList {
        id: contents
        anchors.fill: parent
        spacing: Theme.margin

        Photo {
            id: bannerImage
            height: width * 240 / 712
            visible: !empty
        }
        TopicsHeadlineView {
            id: headline
            titleSize: Theme.large
        }
        Divider {}
        Paragraph {
            id: detailField
            lineHeight: 1.2
        }
    }
}
