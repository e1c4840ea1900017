#include "platform/engine/Application.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include "platform/core/AppWide.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/FontConfiguration.h"

namespace velmor {
namespace {

struct QuitRequest {
    bool isMade = false;
};

/// What Qt's browser module says whenever it is loaded on demand; none of it is the app's doing.
bool IsBrowserChatter(const QString& message) {
    return message.startsWith("QtWebEngineQuick::initialize()") || message.startsWith("No suitable graphics backend") ||
           (message.startsWith("QWebEngine") && message.contains("is neither a QObject"));
}

/// A warning about a layout or a picture is the app's own mistake; what else Qt says depends on the machine.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || IsBrowserChatter(message)) return;
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return;
    }
    const QLatin1String category(context.category);
    const bool isOurs = message.contains("qrc:/qml/Velmor") || message.contains("qrc:/imports/Velmor") ||
                        message.contains("QQuickItem") || message.contains("Qt Quick Layouts") || category == "qt.svg";
    Log::Write(isOurs ? Log::Level::Defect : Log::Level::Warning, message);
}

}  // namespace

Application::Application(int& argc, char** argv, Display display) {
    if (display == Display::OffScreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // Layouts are created, drawn and grabbed on the one thread that runs the app.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);
    // Lets the web view be loaded when a screen first needs it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("Velmor");
    FontConfiguration::Load();
    qt = std::make_unique<QGuiApplication>(argc, argv);
    FontConfiguration::UseAppFont();
    // Qt's software drawing cuts every large fill and picture conversion into pieces for its global thread pool, which
    // starts a thread for each core. In a window the size of a phone the pieces are small: starting those threads and
    // handing the pieces over cost more CPU than doing them, so one thread does them all. Nothing of the app's own
    // uses that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (!Resources::Mount()) Log::Defect("velmor.rcc is missing beside the executable");
    if (!qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH")) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache";
        qputenv("QML_DISK_CACHE_PATH", Resources::CompiledLayoutsFolder(cache).toUtf8());
    }
}

Application::~Application() {
    Reset();
}

int Application::Run() {
    const int room = QGuiApplication::primaryScreen()->availableSize().height();
    const int height = std::min(qRound(room * 0.9), qRound(Screen::ReferenceSize.y));
    Screen::Instance().Show(qRound(height * Screen::ReferenceSize.x / Screen::ReferenceSize.y), height);

    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.restart();
        Engine::Instance().Step(seconds);
        if (IsQuitting()) QCoreApplication::exit();
    });
    frames.start(Screen::FrameMilliseconds);
    Engine::Instance().Step(0);
    return QGuiApplication::exec();
}

void Application::Quit() {
    AppWide<QuitRequest>().isMade = true;
}

bool Application::IsQuitting() {
    return AppWide<QuitRequest>().isMade;
}

void Application::Reset() {
    Engine::Instance().Shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetAppWide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace velmor
