import QtQuick
import Velmor

Item {
    anchors.fill: parent

    MissionCompleteLicensePartsPopup {
        id: licensePopup
    }
    MissionCompleteTicketPopup {
        id: ticketPopup
    }
}
