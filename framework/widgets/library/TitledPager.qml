import QtQuick
import Velmor

// Pages under a bar of their titles. The pages are the default content; the titles, one for each page, go to `titles`.
Item {
    default property alias pages: contents.content
    property alias titles: titleBar.content

    TitleScrollView {
        id: titleBar
        objectName: "Title Scroll View"
        width: parent.width
    }
    ScrollSnap {
        id: contents
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height
    }
}
