import QtQuick
import Velmor

AccountWebPage {
    titleKey: "start_restore"
}
