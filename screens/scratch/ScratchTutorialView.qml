import QtQuick
import Velmor

TutorialFrame {
    TutorialPage {
        source: "Textures/Tutorial/Scratch_1"
        titleKey: "scratch_tutorial_1_title"
        key: "scratch_tutorial_1"
    }
    TutorialPage {
        source: "Textures/Tutorial/Scratch_2"
        titleKey: "scratch_tutorial_2_title"
        key: "scratch_tutorial_2"
    }
    TutorialPage {
        source: "Textures/Tutorial/Scratch_3"
        titleKey: "scratch_tutorial_3_title"
        key: "scratch_tutorial_3"
    }
    TutorialPage {
        source: "Textures/Tutorial/Scratch_4"
        titleKey: "scratch_tutorial_4_title"
        key: "scratch_tutorial_4"
    }
}
