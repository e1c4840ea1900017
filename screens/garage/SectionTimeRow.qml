import QtQuick
import Velmor

Rows {
    columns: 3

    Caption {
        id: name
        height: time.height
    }
    RaceTime {
        id: time
    }
    RaceTime {
        id: bestTime
        color: Theme.info
    }
}
