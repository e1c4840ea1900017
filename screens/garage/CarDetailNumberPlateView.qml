import QtQuick
import Velmor

Picture {
    id: bgImage
    width: 330
    height: 165

    Picture {
        id: areaImage
        x: 64
        y: 12
        width: 120
        height: 44
    }
    Picture {
        id: kanaImage
        x: 186
        y: 12
        width: 80
        height: 44
    }
    Picture {
        id: thousands
        x: 72
        y: 60
        width: 60
        height: 96
    }
    Picture {
        id: hundreds
        x: 132
        y: 60
        width: 60
        height: 96
    }
    Picture {
        id: tens
        x: 192
        y: 60
        width: 60
        height: 96
    }
    Picture {
        id: units
        x: 252
        y: 60
        width: 60
        height: 96
    }
}
