import QtQuick
import Velmor

Item {
    anchors.fill: parent

    TutorialFrame {
        id: pages
        visible: true
        startKey: "introduction_start"

        TutorialPage {
            source: "Textures/Tutorial/Introduction_1"
            titleKey: "introduction_title_1"
            key: "introduction_message_1"
        }
        TutorialPage {
            source: "Textures/Tutorial/Introduction_2"
            titleKey: "introduction_title_2"
            key: "introduction_message_2"
        }
        TutorialPage {
            source: "Textures/Tutorial/Introduction_3"
            titleKey: "introduction_title_3"
            key: "introduction_message_3"
        }
        TutorialPage {
            source: "Textures/Tutorial/Introduction_4"
            titleKey: "introduction_title_4"
            key: "introduction_message_4"
        }
    }
    IntroductionPopup {
        id: introductionPopup
    }
}
