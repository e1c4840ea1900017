import QtQuick

// Follows one finger or the mouse. Each step goes `from` a point `to` the next, counted from the centre of `space` with
// y upwards, so the area itself may be moved, turned and scaled while it is being dragged.
MouseArea {
    required property Item space
    // Keeps the points inside `space`, however far the pointer strays.
    property bool confined
    property point from
    property point to

    signal began
    signal stepped
    signal ended

    function locate(x: real, y: real): point {
        const spot = mapToItem(space, x, y);
        const bound = (value, side) => confined ? Math.max(0, Math.min(side, value)) : value;
        return Qt.point(bound(spot.x, space.width) - space.width / 2, space.height / 2 - bound(spot.y, space.height));
    }

    preventStealing: true
    onPressed: mouse => {
        to = locate(mouse.x, mouse.y);
        began();
    }
    onPositionChanged: mouse => {
        from = to;
        to = locate(mouse.x, mouse.y);
        stepped();
    }
    onReleased: ended()
    onCanceled: ended()
}
