pragma Singleton
import QtQuick

// The colours, type sizes and distances that every layout uses.
QtObject {
    readonly property color background: "#0B0E17"
    readonly property color surface: "#151A28"
    readonly property color raised: "#1E2538"
    readonly property color line: "#2C3550"
    readonly property color text: "#F2F4FA"
    readonly property color muted: "#9AA3BC"
    readonly property color disabled: "#5A6484"
    readonly property color primary: "#FFB511"
    readonly property color primaryPressed: "#D99400"
    readonly property color alert: "#FF4D5E"
    readonly property color info: "#35D0E6"
    readonly property color success: "#8FE06A"
    readonly property color silver: "#C9CFE0"
    readonly property color bronze: "#D98A4E"
    readonly property color scrim: "#C0000000"
    readonly property color black: "#000000"
    readonly property color white: "#FFFFFF"
    readonly property color clear: "#00000000"

    readonly property int tiny: 22
    readonly property int small: 24
    // Also the size of a text that names none: the app's default font, set where the app starts, has it.
    readonly property int body: 28
    readonly property int large: 34
    readonly property int huge: 44

    readonly property int margin: 24
    readonly property int gap: 16
    readonly property int radius: 14
    readonly property int cardRadius: 18
    readonly property int border: 2
    readonly property int header: 112
    readonly property int footer: 128
    readonly property int touch: 88
}
