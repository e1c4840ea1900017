import QtQuick
import Velmor

Page {
    visible: false
    closes: true

    WebView {
        id: webView
        anchors.fill: parent
        visible: false
    }
}
