// velmor-fuzz: runs the target that VELMOR_FUZZ_TARGET names under libFuzzer, which supplies `main`.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/BareSettings.h"

using namespace velmor;

// libFuzzer calls this once, before the first input. What is set up here stays for the whole
// process, so the targets must clear their own state between inputs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    [[maybe_unused]] static const auto* application = new QCoreApplication(*argc, *argv);
    static const QTemporaryDir folder;
    Fuzz::Require(Resources::Mount(), "velmor.rcc lies beside the executable");
    Settings::Install(MakeBareSettings(folder.path()));

    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
    // A defect is only a log entry for the app. Turning it into a fatal message aborts the
    // process, which makes libFuzzer report the input as a crash.
    Log::SetSink([](Log::Level level, const QString& message) {
        if (level == Log::Level::Defect) qFatal("Defect: %s", qUtf8Printable(message));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // Looked up once, at the first input. An unset or unknown name makes `at` throw.
    static const Fuzz::Target target = Fuzz::Targets().at(qEnvironmentVariable("VELMOR_FUZZ_TARGET"));
    target(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
