import QtQuick
import Velmor

TimelineEntry {
    pictured: false
}
