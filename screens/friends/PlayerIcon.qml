import QtQuick
import Velmor

// A player's round icon, or a silhouette for one who has none.
Photo {
    width: 104
    height: width
    radius: width / 2
    placeholder: "user"
}
