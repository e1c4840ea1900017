import QtQuick
import Velmor

Page {
    titleKey: "news"

    WebView {
        id: webView
        anchors.fill: parent
    }
}
