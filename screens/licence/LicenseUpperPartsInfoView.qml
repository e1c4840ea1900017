import QtQuick
import Velmor

Rows {
    spacing: 12

    SectionTitle {
        key: "licenseEdit_parts"
    }
    Rows {
        columns: 4
        spacing: 12

        LicenseThumbnailView {
            id: partsThumbnail0
            key: "licenseEdit_part"
        }
        LicenseThumbnailView {
            id: partsThumbnail1
            key: "licenseEdit_part"
        }
        LicenseThumbnailView {
            id: partsThumbnail2
            key: "licenseEdit_part"
        }
        LicenseThumbnailView {
            id: partsThumbnail3
            key: "licenseEdit_part"
        }
    }
}
