pragma ComponentBehavior: Bound
import QtQuick
import Velmor

// A bar of tabs, one for each text key.
Rectangle {
    id: group

    property var keys: []
    property int currentIndex: 0
    property alias items: bar

    signal chosen

    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.border

    Rows {
        id: bar
        width: parent.width
        columns: group.keys.length
        spacing: 0

        Repeater {
            model: group.keys

            Tappable {
                id: tab

                required property int index
                required property string modelData

                key: modelData
                checkable: true
                autoExclusive: true
                checked: index === group.currentIndex
                horizontalPadding: 12
                Accessible.role: Accessible.PageTab
                onToggled: {
                    group.currentIndex = index;
                    group.chosen();
                }

                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 7
                        visible: tab.checked || tab.down
                        radius: 10
                        color: tab.checked ? Theme.line : Theme.raised
                    }
                }

                contentItem: Caption {
                    text: tab.text
                    bold: true
                    color: !tab.enabled ? Theme.disabled : tab.checked ? Theme.primary : Theme.muted
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 17
                }
            }
        }
    }
}
