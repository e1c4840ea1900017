#include <csignal>
#include <cstdio>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "platform/core/Resources.h"
#include "standin/Home.h"

namespace {

/// Must run before any thread starts, so that all of them leave these signals to `ServeUntil`.
sigset_t BlockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    // Threads inherit the mask of the thread that creates them. A blocked signal stays pending
    // until `sigtimedwait` collects it, instead of ending the process at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntil(const sigset_t& signals, standin::Server& server) {
    constexpr timespec ReportInterval{.tv_sec = 1};
    for (bool isEnding = false; !isEnding;) {
        // Yields the signal's number, or -1 when the second is over, so violations appear about
        // once a second. They are collected once more after the ending signal, before the loop
        // stops.
        isEnding = sigtimedwait(&signals, nullptr, &ReportInterval) > 0;
        for (const QString& violation : server.TakeViolations())
            std::fprintf(stderr, "velmor-standin: refused %s\n", qUtf8Printable(violation));
    }
}

bool IsEnglish(const QString& language) {
    const QString name = language.toLower();
    if (name == "english" || name == "en") return true;
    if (name == "japanese" || name == "ja") return false;
    throw std::runtime_error("--language must be Japanese or English");
}

}  // namespace

int main(int argc, char** argv) try {
    const sigset_t endSignals = BlockEndSignals();
    // Pictures need fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    const QCommandLineOption dir("dir", "Keeps the keys and the world, and gets the app's settings.json.", "DIR");
    const QCommandLineOption language("language", "Japanese (the default) or English.", "NAME", "Japanese");
    const QCommandLineOption profile("profile", "Where the app keeps its files (default: DIR/app).", "APP_FOLDER");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Plays every remote service of Velmor on the loopback interface.");
    arguments.addHelpOption();
    arguments.addOptions({dir, language, profile});
    arguments.process(application);
    // `showHelp` exits the process with status 2, so the code below can rely on a non-empty DIR.
    if (arguments.value(dir).isEmpty() || !arguments.positionalArguments().isEmpty()) arguments.showHelp(2);
    const bool english = IsEnglish(arguments.value(language));
    if (!velmor::Resources::Mount()) throw std::runtime_error("velmor.rcc is missing beside the executable");

    const standin::Home home(arguments.value(dir));
    standin::ServerOptions options = home.Options();
    options.english = english;
    standin::Server server(options);
    home.Publish(server, arguments.isSet(profile) ? arguments.value(profile) : arguments.value(dir) + "/app");

    std::printf("ready %s %s\n", qUtf8Printable(server.Url()), qUtf8Printable(home.SettingsFile()));
    // Output to a pipe is buffered in blocks, so a waiting parent would not see the line without
    // this.
    std::fflush(stdout);
    ServeUntil(endSignals, server);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "velmor-standin: %s\n", error.what());
    return 1;
}
