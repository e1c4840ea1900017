import QtQuick
import Velmor

// A chapter's title, with how far the car has come in it.
Rectangle {
    id: chapter

    enum Status {
        NotActive,
        Cleared,
        Active
    }

    property int status

    implicitHeight: 188
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: status === StoryChapter.Active ? Theme.primary : Theme.line
    border.width: Theme.border

    Picture {
        id: picture
        x: 20
        y: 18
        width: parent.width - 40
        height: 104
        opacity: chapter.status === StoryChapter.NotActive ? 0.3 : 1
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 134
        key: ["story_not_cleared", "story_cleared", "story_active"][chapter.status]
        color: [Theme.raised, Theme.success, Theme.primary][chapter.status]
        ink: chapter.status === StoryChapter.NotActive ? Theme.muted : Theme.background
    }
}
