import Velmor

SectionTitle {
    topPadding: 16
}
