pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// A wheel of the numbers 1 to `count`, turned by dragging, flicking, the mouse wheel or a tap on a row. It always comes
// to rest with one row under the mark. Its `key` is its accessible name.
Rectangle {
    id: picker

    property string key
    property int count
    property alias currentIndex: drum.currentIndex
    property real notches

    signal picked

    function rest() {
        const row = drum.currentIndex;
        drum.cancelFlick();
        drum.positionViewAtIndex(row, ListView.SnapPosition);
        drum.currentIndex = row;
    }

    // A touch pad sends fractions of a notch, which add up.
    function turn(angle) {
        notches -= angle / 120;
        const steps = Math.trunc(notches);
        notches -= steps;
        drum.currentIndex = Math.max(0, Math.min(count - 1, drum.currentIndex + steps));
        // A glide over a long way would lag behind the row that is picked.
        if (Math.abs(steps) > 2)
            rest();
    }

    implicitHeight: 5 * Theme.touch - 40
    radius: Theme.cardRadius
    color: Theme.background
    // Known to assistive software before the layout has set the role below.
    readonly property int controlRole: Accessible.SpinBox

    Accessible.role: controlRole
    Accessible.name: Texts.get(key)

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        height: Theme.touch
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.primary
        border.width: Theme.border
    }

    ListView {
        id: drum

        anchors.fill: parent
        clip: true
        model: picker.count
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (height - Theme.touch) / 2
        preferredHighlightEnd: preferredHighlightBegin + Theme.touch
        highlightMoveDuration: 150
        highlightMoveVelocity: -1
        maximumFlickVelocity: 9000
        flickDeceleration: 2500
        onCurrentIndexChanged: picker.picked()

        delegate: PickerStringItem {
            width: drum.width
            height: Theme.touch
            offset: (y - drum.contentY - drum.preferredHighlightBegin) / height
            onClicked: drum.currentIndex = index
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => picker.turn(wheel.angleDelta.y)
    }
}
