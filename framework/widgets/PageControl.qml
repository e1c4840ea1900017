pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// One dot for each page, that of `currentIndex` lit.
Row {
    id: dots

    property int count: 4
    property int currentIndex

    spacing: 14

    Repeater {
        model: dots.count

        Rectangle {
            required property int index

            width: index === dots.currentIndex ? 40 : 16
            height: 16
            radius: 8
            color: index === dots.currentIndex ? Theme.primary : Theme.disabled
        }
    }
}
