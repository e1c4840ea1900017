import QtQuick
import Velmor

Page {
    visible: false
    closes: true
    titleKey: "scratch_rates"

    ScrollList {
        id: scrollContent
        anchors.fill: parent

        ScratchRewardListView {
            id: carRewardListView
            key: "scratch_soft_type_car"
            source: "Textures/Scratch/Icon_Car"
        }
        ScratchRewardListView {
            id: titleRewardListView
            key: "scratch_soft_type_title"
            source: "Textures/Scratch/Icon_Title"
        }
        ScratchRewardListView {
            id: nameplateRewardListView
            key: "scratch_soft_type_nameplate"
            source: "Textures/Scratch/Icon_NamePlate"
        }
        ScratchRewardListView {
            id: materRewardListView
            key: "scratch_soft_type_mater"
            source: "Textures/Scratch/Icon_LaceMeter"
        }
        ScratchRewardListView {
            id: stampRewardListView
            key: "scratch_soft_type_stamp"
            source: "Textures/Scratch/Icon_Stamp"
        }
        ScratchRewardListView {
            id: carPartsRewardListView
            key: "scratch_car_parts"
            source: "Textures/Scratch/Icon_CarParts_Gold"
        }
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
    }
}
