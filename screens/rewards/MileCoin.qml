import QtQuick
import Velmor

// A coin that bears a number of miles.
Rectangle {
    id: coin

    property alias text: figure.text

    width: 80
    height: width
    radius: width / 2
    color: Theme.primary

    Rectangle {
        anchors.fill: parent
        anchors.margins: coin.width / 14
        radius: width / 2
        color: Theme.clear
        border.color: Theme.primaryPressed
        border.width: coin.width / 28
    }
    Heading {
        id: figure
        anchors.centerIn: parent
        width: coin.width * 0.7
        size: coin.width * 0.36
        color: Theme.background
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
    }
}
