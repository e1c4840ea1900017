pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// So many emblems of one worth; nothing for none.
Card {
    id: row

    property int count
    property int worth
    property int size: 60
    property string source

    visible: count > 0
    padding: Theme.gap
    spacing: 8

    Caption {
        text: "× " + row.worth
        bold: true
    }
    Flow {
        Repeater {
            model: row.count

            Picture {
                width: row.size
                height: row.size
                source: row.source
            }
        }
    }
}
