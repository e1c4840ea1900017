import QtQuick
import Velmor

// A page of the account service under a header with a cross, and what stands in its place until it has arrived.
Page {
    id: page

    property bool failed
    property bool ended

    closes: true

    EmptyState {
        anchors.centerIn: parent
        visible: page.failed
        key: "account_page_failed"
        iconName: "info"
    }
    LoadingAnimation {
        anchors.centerIn: parent
        visible: !page.failed && !page.ended && !webView.visible
    }
    WebView {
        id: webView
        anchors.fill: parent
        visible: false
    }
}
