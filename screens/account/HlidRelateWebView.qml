import QtQuick
import Velmor

AccountWebPage {}
