import QtQuick
import Velmor

// A picture that fetches itself. It is resized to the picture's proportions, so no anchor or layout may size it.
Photo {
    property bool loadOnStart: false
    property string loadOnStartUrl
    property bool rotateOnLoading: false
}
