import QtQuick
import Velmor

Page {
    WebView {
        id: webView
        anchors.fill: parent
    }
}
