import QtQuick
import Velmor

ChoiceRow {
    id: toggle
}
