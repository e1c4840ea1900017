import QtQuick
import Velmor

// `TutorialPage`s over the whole screen, with their dots and the back, next and start buttons.
Rectangle {
    default property alias pages: scrollSnap.content
    property alias startKey: startButton.key

    anchors.fill: parent
    visible: false
    color: Theme.background

    InputBlocker {}

    ScrollSnap {
        id: scrollSnap
        width: parent.width
        height: pageControl.y - Theme.margin
    }
    PageControl {
        id: pageControl
        anchors.horizontalCenter: parent.horizontalCenter
        y: buttons.y - 64
        count: scrollSnap.pageCount
    }
    Rows {
        id: buttons
        x: Theme.margin
        y: parent.height - Theme.touch - 40
        width: parent.width - 2 * Theme.margin
        columns: 2

        Button {
            id: backButton
            key: "back"
        }
        Button {
            id: nextButton
            key: "next"
            primary: true
        }
        Button {
            id: startButton
            visible: false
            key: "tutorial_start"
            primary: true
        }
    }
}
