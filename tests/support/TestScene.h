#pragma once

#include <QQuickWindow>
#include <QUrl>

#include "platform/device/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "tests/support/Sandbox.h"

namespace velmor {

/// Opens the window on a scene that only this test has: `widgets`, as QML, inside an item that fills the canvas. A
/// window that is already open keeps its size. The scene imports the layouts' folder, as the layouts there have it.
template <class Controller>
Controller& OpenTestScene(Sandbox& sandbox, const QByteArray& widgets) {
    const QString name = TypeName(typeid(Controller));
    Files::Write(
        sandbox.Path(name + ".qml"),
        "import QtQuick\nimport Velmor\nimport \"qrc:/qml/Velmor\"\nItem {\nanchors.fill: parent\n" + widgets + "\n}");
    if (!Screen::Instance().Window().isVisible()) Screen::Instance().Show(750, 1334);
    Engine::Instance().RegisterScene<Controller>(name, QUrl::fromLocalFile(sandbox.Path(name)).toString());
    Engine::Instance().LoadScene(name);
    sandbox.Step();
    return *Engine::Instance().Find<Controller>();
}

/// A real tap, in pixels from the upper left corner.
void TapWindow(int x, int y);

}  // namespace velmor
