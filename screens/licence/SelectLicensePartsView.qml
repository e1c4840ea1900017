import QtQuick
import Velmor

GridImageItemView {
    implicitHeight: 228
    margin: 20
}
