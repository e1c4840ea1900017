/*
 * Plays the app with random input while its server delays or spoils replies, and fails if the app
 * loses the account or leaves the player no way on. Run repeats one round: perhaps prepare a
 * fault, do one act, let the app go on for a while, and check. The choices come from one generator
 * started with the seed, and an act is told on the error stream before it is done, so the output
 * shows what led to a crash.
 */
#include <random>

#include <QQuickItem>
#include <QQuickWindow>

#include "model/UserBasic.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "tests/support/WayOn.h"
#include "tests/support/WidgetFinder.h"
#include "tests/support/WireFaults.h"

namespace velmor {
namespace {

/// Random taps, drags, text and back presses against a server that is slow or faulty now and then.
class Monkey {
public:
    // Seed 1 plays in English as the Veteran, seed 9 in English as the Rookie, and seed 10 in
    // Japanese as a new player.
    explicit Monkey(unsigned seed) : random(seed), app(seed % 2 ? Rig::Language::English : Rig::Language::Japanese) {
        // Some runs begin as a new player, and some as one who has little.
        if (seed % 5 != 0) app.UseAccount(seed % 5 == 4 ? Rig::Preset::Rookie : Rig::Preset::Veteran);
        app.Launch();
    }

    void Run(int steps) {
        for (int step = 1; step <= steps && !testing::Test::HasFailure() && !app.HasDefects(); ++step) {
            if (Chance(12)) Sabotage();
            Act();
            // A quarter of the waits last 0 to 5 steps, so the next act can come before the app
            // has settled; the others last 20 to 49.
            app.Step(Chance(25) ? Below(6) : 20 + Below(30));
            if (Chance(2)) app.Capture();
            if (app.IsCovered() && Chance(20)) CheckWayOn(false);
            if (step % StepsBetweenChecks == 0) CheckWayOn(true);
            if (Application::IsQuitting() || IsUpdateForced(app)) StartAgain();
        }
        app.ForgiveStaleUpdateTokens();
        std::printf("Visited %zu scenes and tapped %zu different controls\n", scenes.size(), taps.size());
    }

private:
    static constexpr int StepsBetweenChecks = 200;

    // The limit must be above 0, since the remainder of a division by 0 is undefined.
    int Below(size_t limit) { return static_cast<int>(random() % limit); }
    bool Chance(int percent) { return Below(100) < percent; }

    /// On the standard error stream at once, where it survives a crash.
    void Tell(const QString& what) {
        scenes.insert(app.Scene());
        std::fprintf(stderr, "step: %s: %s\n", qUtf8Printable(app.Scene()), qUtf8Printable(what));
    }

    QPointF AnyPoint() {
        const QQuickWindow& window = Screen::Instance().Window();
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed, and a seed should give the same point with any compiler.
        const int x = Below(window.width());
        return QPoint(x, Below(window.height()));
    }

    void Sabotage() {
        // Three in four faults hit /api, and the rest are split evenly between the other two.
        const char* target = Chance(75) ? "/api" : Chance(50) ? "/img/" : "/asset/";
        standin::Rule rule = app.server.On(target);
        if (Chance(60)) {
            Tell(Format("the next {0} is delayed", target));
            rule.Once().Delay(0.1 * Below(40));
            return;
        }
        const WireFault& fault = WireFaults[Below(std::size(WireFaults))];
        Tell(Format("the next {0} meets {1}", target, fault.name));
        fault.script(rule.Once());
    }

    void Act() {
        const int roll = Below(100);
        if (roll < 70) return TapControl();
        if (roll < 78) {
            const QPointF point = AnyPoint();
            Tell(Format("tap at {0}, {1}", point.x(), point.y()));
            app.Click(point);
        } else if (roll < 90) {
            Tell("drag");
            app.Stroke({AnyPoint(), AnyPoint(), AnyPoint()}, 1 + Below(5));
        } else {
            Tell("back");
            app.BackNow();
        }
    }

    /// Prefers what has been tapped least, which leads into the corners of the app.
    void TapControl() {
        const auto controls = ReachableControls();
        if (controls.empty()) return;
        const auto timesTapped = [this](QQuickItem* control) {
            const auto entry = taps.find(WidgetFinder::Describe(*control));
            return entry == taps.end() ? 0 : entry->second;
        };
        // The least tapped of four draws wins, and on a tie the earlier one stays: counts of 5, 2,
        // 2 and 7 give the second.
        QQuickItem* chosen = controls[Below(controls.size())];
        for (int draw = 0; draw < 3; ++draw)
            if (QQuickItem* other = controls[Below(controls.size())]; timesTapped(other) < timesTapped(chosen))
                chosen = other;

        // Name and kind are read before the tap, which may destroy the control. For the same
        // reason the second tap goes to the point and not to the control.
        const QString name = WidgetFinder::Describe(*chosen);
        const bool isField = chosen->inherits("QQuickTextInput");
        ++taps[name];
        Tell("tap " + name);
        const QPointF point = app.TapNow(*chosen);
        if (isField) Type();
        if (Chance(8)) {
            Tell("tap again at once");
            app.Click(point);
        }
    }

    void Type() {
        // Includes characters beyond 16 bits, markup, a number too large for 64 bits, a negative
        // one, and placeholders with quotes.
        static const QStringList texts{"カナタ",       "ああああ😀😀", "abc", "<img src=x>", "30001111222233334444",
                                       "-99999999999", "{0}\\n%s\"'"};
        const QString& text = texts[Below(texts.size())];
        Tell("type " + text);
        app.TypeText(text);
    }

    /// Without `leaves`, only waits for a cover to lift or a message to come.
    void CheckWayOn(bool leaves) {
        const auto isClear = [this] { return !app.IsCovered() || !app.Message().isEmpty(); };
        // A cover that outlasts the wait leads on to the full search below.
        if (!leaves && app.StepUntil(isClear, 70)) return;

        Tell("find the way back");
        // Drops the prepared faults, so that a dead end found now is not due to one still waiting
        // for its request.
        app.server.Forget();
        if (const auto deadEnd = FindDeadEnd(app)) ADD_FAILURE() << "Stuck: " << deadEnd->toStdString();
    }

    void StartAgain() {
        Tell("restart");
        // Read before the restart, to compare with what the app finds afterwards.
        const QString account = UserBasic::UniqueId();
        app.Restart();
        EXPECT_TRUE(UserBasic::UniqueId() == account) << "The account was lost";
        app.Launch();
    }

    std::mt19937 random;
    Driver app;
    std::map<QString, int> taps;
    std::set<QString> scenes;
};

TEST(Monkey, NeverCrashesOrStrandsThePlayer) {
    // The trace adds the seed to a failure, so the run can be repeated. Text that is not a number
    // counts as 0, which for the steps means that nothing is played.
    const unsigned seed = qEnvironmentVariable("VELMOR_MONKEY_SEED", "1").toUInt();
    SCOPED_TRACE("Seed " + std::to_string(seed));
    Monkey(seed).Run(qEnvironmentVariable("VELMOR_MONKEY_STEPS", "300").toInt());
}

}  // namespace
}  // namespace velmor
