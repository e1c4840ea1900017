import QtQuick
import Velmor

AccountWebPage {
    visible: false
    titleKey: "start_terms_title"
    footer: Button {
        id: continueButton
        key: "start_terms_read"
        primary: true
    }
}
