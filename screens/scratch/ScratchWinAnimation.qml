pragma ComponentBehavior: Bound

import QtQuick
import Velmor

// The prize's emblem bursting out among rays and confetti. It plays whenever it is shown.
Rectangle {
    id: win

    property real entrance
    property real time

    visible: false
    color: Theme.scrim
    opacity: Math.min(1, time * 4)
    clip: true

    NumberAnimation on entrance {
        running: win.visible
        from: 0
        to: 1
        duration: 700
        easing.type: Easing.OutBack
        easing.overshoot: 2.5
    }
    NumberAnimation on time {
        running: win.visible
        from: 0
        to: 4
        duration: 4000
    }
    Picture {
        anchors.centerIn: parent
        width: 900
        height: 900
        detail: 0.5
        source: "Textures/Scratch/Rays"
        scale: win.entrance
        rotation: win.time * 24
    }
    Repeater {
        model: 48

        // Thrown from the centre at the golden angle to the one before, slowed by the air, and then falling.
        Rectangle {
            required property int index
            readonly property real age: Math.max(0, win.time - index % 3 * 0.6)
            readonly property real distance: (220 + index * 37 % 260) * (1 - Math.exp(-4 * age))

            x: win.width / 2 + Math.cos(index * 2.4) * distance
            y: win.height / 2 + Math.sin(index * 2.4) * distance - 140 * age + 90 * age * age
            width: 22
            height: 12
            radius: 3
            visible: age > 0
            antialiasing: true
            rotation: index * 50 + age * (index % 2 ? 320 : -260)
            color: [Theme.primary, Theme.info, Theme.alert, Theme.success, Theme.text][index % 5]
        }
    }
    Picture {
        id: emblem
        anchors.centerIn: parent
        width: 300
        height: 300
        scale: win.entrance * (1 + 0.03 * Math.sin(win.time * 6))
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: emblem.bottom
        anchors.topMargin: 48
        key: "scratch_win"
        size: 80
        style: Text.Outline
        styleColor: Theme.background
        scale: win.entrance
    }
}
