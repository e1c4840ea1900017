import QtQuick

// The area in which a WebView handle shows its pages. Give it "visible: false" where the code decides when it shows.
Item {
    clip: true
}
