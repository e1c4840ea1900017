import QtQuick
import Velmor

PopupFrame {
    id: popup

    // "Star" or "Trophy".
    property string emblem

    closable: true
    spacing: 12

    Heading {
        id: total
        size: Theme.huge
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
    }
    CounterRow {
        id: parentMillion
        worth: 10000
        source: "Textures/Counter/" + popup.emblem + "_Prism"
    }
    CounterRow {
        id: parentThousand
        worth: 1000
        source: "Textures/Counter/" + popup.emblem + "_Gold"
    }
    CounterRow {
        id: parentHundred
        worth: 100
        source: "Textures/Counter/" + popup.emblem + "_Silver"
    }
    CounterRow {
        id: parentOne
        worth: 1
        source: "Textures/Counter/" + popup.emblem + "_Bronze"
        size: 40
    }
}
