// The least that a Qt Quick window costs: one label, off screen, drawn by the software renderer on the thread that runs
// the app, as the app is. The process ends as soon as its first frame is on the screen, so its CPU time and peak
// memory are the floor of the launch and memory rows.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

#include <unistd.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);

    // The app's window: nine tenths of the screen's height, in the shape of a phone.
    const int height = qRound(QGuiApplication::primaryScreen()->availableSize().height() * 0.9);
    QQmlApplicationEngine engine;
    engine.loadData(QStringLiteral("import QtQuick\n"
                                   "Window { visible: true; width: %1; height: %2\n"
                                   "    Text { anchors.centerIn: parent; text: \"Velmor\" } }")
                        .arg(qRound(height * 750.0 / 1334))
                        .arg(height)
                        .toUtf8());
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    QObject::connect(window, &QQuickWindow::frameSwapped, [] { _exit(0); });
    return QGuiApplication::exec();
}
