import QtQuick
import QtQuick.Layouts
import Velmor

Page {
    titleKey: "campaign"
    actions: IconButton {
        id: informationButton
        key: "campaign_information_title"
        iconName: "help"
    }
    hasFooter: missions.visible
    footer: [
        Button {
            id: getButton
            visible: false
            key: "campaign_get"
            iconName: "ticket"
            primary: true
        },
        Button {
            id: receivedButton
            visible: false
            enabled: false
            key: "campaign_received"
            iconName: "check"
        }
    ]
    overlays: CampaignConfirmationSendTicketPopup {
        id: confirmationPopup
    }

    ScrollList {
        anchors.fill: parent

        CampaignUpperView {
            id: upperView
            visible: false
        }
        RowLayout {
            id: statusBar
            visible: false
            spacing: Theme.margin

            SectionTitle {
                topPadding: 0
                key: "campaign_missions"
            }
            Gauge {
                id: clearedGauge
                Layout.fillWidth: true
                fill: Theme.success
            }
        }
        Rows {
            id: missions
            visible: false
            spacing: 10

            CampaignMission {
                number: "1"
                key: "campaign_mission1"
            }
            CampaignMission {
                number: "2"
                key: "campaign_mission2"
            }
            CampaignMission {
                number: "3"
                key: "campaign_mission3"
            }
            CampaignMission {
                number: "4"
                key: "campaign_mission4"
            }
            CampaignMission {
                number: "5"
                key: "campaign_mission5"
            }
        }
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "campaign_none"
        iconName: "gift"
    }
}
