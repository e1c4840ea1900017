import QtQuick
import Velmor

// The frame of a scene: a header with the way back and the title, the body, and an optional footer.
Rectangle {
    id: page

    default property alias content: bodyArea.data
    property alias titleKey: titleText.key
    // What stands at the header's right end, and what fills the footer bar.
    property alias actions: actionRow.data
    property alias footer: footerArea.data
    property bool hasFooter: footerArea.children.length > 0
    // Pop-ups and other views that cover the header and the footer too.
    property alias overlays: overlayArea.data
    // A page that is closed, rather than gone back from, shows a cross.
    property bool closes
    property bool canLeave: true

    anchors.fill: parent
    color: Theme.background

    InputBlocker {}

    Item {
        id: bodyArea
        anchors.fill: parent
        anchors.topMargin: Theme.header
        anchors.bottomMargin: footerBar.visible ? footerBar.height : 0
    }

    Rectangle {
        width: parent.width
        height: Theme.header
        color: Theme.surface

        IconButton {
            id: backButton
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: page.canLeave && !page.closes
            key: "back"
            iconName: "back"
        }
        IconButton {
            id: closeButton
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: page.canLeave && page.closes
            key: "close"
            iconName: "close"
        }
        Heading {
            id: titleText
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(104, actionRow.width + 24)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.tiny
        }
        Row {
            id: actionRow
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    Rectangle {
        id: footerBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.footer
        visible: page.hasFooter
        color: Theme.surface

        Divider {
            width: parent.width
        }
        Rows {
            id: footerArea
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * Theme.margin
            columns: visibleChildren.length
        }
    }

    Item {
        id: overlayArea
        anchors.fill: parent
    }
}
