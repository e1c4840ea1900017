import QtQuick
import QtQuick.Layouts
import Velmor

// One of the two things to link, what it is good for and whether that is done.
CardButton {
    id: step

    property alias number: numberText.text
    property alias messageKey: message.key
    property alias statusKey: status.key
    property bool linked

    padding: Theme.margin

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            spacing: Theme.gap

            Heading {
                id: numberText
                color: Theme.primary
            }
            Label {
                Layout.fillWidth: true
                text: step.text
                bold: true
            }
            Tag {
                id: status
                color: step.linked ? Theme.success : Theme.line
                ink: step.linked ? Theme.background : Theme.text
            }
        }
        Paragraph {
            id: message
            Layout.fillWidth: true
            size: Theme.small
            color: Theme.muted
        }
    }
}
