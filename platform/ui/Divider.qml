import QtQuick
import Velmor

Rectangle {
    implicitHeight: Theme.border
    color: Theme.line
}
