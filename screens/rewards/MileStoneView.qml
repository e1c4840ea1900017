import QtQuick
import Velmor

Item {
    id: stones

    implicitHeight: 96

    MileStone {
        id: stone0
        x: stones.width * 1 / 6 - width / 2
    }
    MileStone {
        id: stone1
        x: stones.width * 2 / 6 - width / 2
    }
    MileStone {
        id: stone2
        x: stones.width * 3 / 6 - width / 2
    }
    MileStone {
        id: stone3
        x: stones.width * 4 / 6 - width / 2
    }
    MileStone {
        id: stone4
        x: stones.width * 5 / 6 - width / 2
    }
    MileStone {
        x: stones.width - width / 2
        iconName: "ticket"
    }
}
