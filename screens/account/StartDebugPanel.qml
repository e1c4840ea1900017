import QtQuick
import Velmor

// The debug start, which the start pop-up offers outside production.
Card {
    padding: 20

    Caption {
        key: "start_debug_title"
        bold: true
        color: Theme.info
        horizontalAlignment: Text.AlignHCenter
    }
    Tabs {
        id: debugAccounts
        color: Theme.background
        keys: ["start_debug_veteran", "start_debug_rookie", "start_debug_none", "start_debug_typed"]
    }
    TextField {
        id: debugUniqueIdText
        visible: false
        key: "start_debug_unique_id"
        font.pixelSize: Theme.body
    }
    Button {
        id: debugButton
        key: "start_debug"
        iconName: "play"
    }
}
