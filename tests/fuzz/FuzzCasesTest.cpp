/*
 * Replays the stored cases of each fuzz target as an ordinary test, with one sandbox per target
 * that its cases share; a target without cases fails, so a misplaced folder is noticed.
 */
#include "platform/device/Files.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

TEST(FuzzCases, EveryTargetTakesItsSeedsAndWhatOnceBrokeIt) {
    for (const auto& [name, target] : Fuzz::Targets()) {
        Sandbox sandbox;
        InstallTestSettings(sandbox);
        const QStringList cases = Fuzz::CasesOf(name);
        EXPECT_FALSE(cases.isEmpty()) << qUtf8Printable(name);
        for (const QString& file : cases) EXPECT_NO_THROW(target(Files::Read(file).value())) << qUtf8Printable(file);
    }
}

}  // namespace
}  // namespace velmor
