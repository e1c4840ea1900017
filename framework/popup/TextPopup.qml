import QtQuick
import Velmor

DialogFrame {
    Paragraph {
        id: messageField
        visible: text !== ""
        bottomPadding: 12
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        id: attentionField
        size: Theme.small
        color: Theme.alert
        horizontalAlignment: Text.AlignHCenter
    }
}
