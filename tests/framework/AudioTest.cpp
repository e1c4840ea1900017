/*
 * Drives the audio controller through a fake output device and a fake server, then checks which
 * tracks were started, at what volume, and what a failed request leaves behind. Time moves only
 * through Step, Wait and Await, so a test issues its calls, lets frames pass and then reads the
 * recorded sounds. The last test needs no controller: it feeds altered bytes straight to the clip
 * decoder.
 */
#include "framework/audio/AudioController.h"
#include "framework/config/VelmorBgm.h"
#include "platform/core/Resources.h"
#include "tests/support/Rig.h"

namespace velmor {
namespace {

using testing::ElementsAre;

const QString First = VelmorBgm::GetBgmFileName(0);
const QString Second = VelmorBgm::GetBgmFileName(1);
// Held on the server under /audio/ and cached after its download, whereas First and Second play
// without a single request.
const QString Downloaded = "04_SodiumLamps_short";

class Audio : public testing::Test, public Rig {
protected:
    static AudioController& Controller() { return AudioController::Instance(); }
    // Returns a copy, so it has to be called again after each step to see the current state.
    FakeAudioOutput::Sound Music() const { return devices.audio.Music(); }
};

// Play on the track that already sounds succeeds at once, starts nothing and leaves the queue
// alone, so Second still follows once Pause brings silence. Play on a different track does empty
// the queue: after Stop the queued Second never starts, and the record ends with First.
TEST_F(Audio, TheQueueWaitsForSilenceAndPlayEmptiesIt) {
    Controller().PlayQueued(First);
    Step(2);
    Controller().PlayQueued(Second);
    Wait(60);
    EXPECT_TRUE(Controller().Play(First, 3)->Success());
    EXPECT_THAT(devices.audio.Played(), ElementsAre(First));

    Controller().Pause();
    Step(2);
    EXPECT_EQ(Music().name, Second);
    EXPECT_TRUE(devices.audio.sounds.front().isStopped);

    Controller().PlayQueued(Second);
    Controller().Play(First);
    Controller().Stop();
    Step(2);
    EXPECT_THAT(devices.audio.Played(), ElementsAre(First, Second, First));
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(Audio, VolumesAreClampedAndReachTheMusicAtOnce) {
    Controller().SetBgmVolume(-1);
    Controller().Play(First);
    EXPECT_EQ(Music().volume, 0);

    // The target 7 is clamped to 1, and BgmVolume reports that target at once while the sounding
    // volume is still on its way there.
    Controller().FadeBgmVolume(7, 1);
    Wait(0.5);
    EXPECT_THAT(Music().volume, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_EQ(Controller().BgmVolume(), 1);

    // Setting a volume in the middle of a fade ends the fade; otherwise the wait of one second
    // would carry the music on to 1.
    Controller().SetBgmVolume(0.5f);
    Wait(1);
    EXPECT_EQ(Music().volume, 0.5f);

    Controller().PlayInterrupt(Second);
    EXPECT_EQ(Music().volume, 0.25f);
}

// Three calls are accepted and three refused, and the final count of 3 sounds shows that a refusal
// starts nothing. PlaySe is refused while the effect still sounds, PlaySeSimultaneous only within
// the frame of an earlier start.
TEST_F(Audio, AnEffectOverlapsItselfOnlyWhenAskedAndNeverWithinAFrame) {
    Controller().SetSeVolume(0.25f);
    const auto first = Controller().PlaySe("result");
    ASSERT_TRUE(first);
    EXPECT_EQ(devices.audio.sounds.back().volume, 0.25f);
    EXPECT_FALSE(Controller().PlaySeSimultaneous("result"));

    Step();
    EXPECT_FALSE(Controller().PlaySe("result"));
    EXPECT_TRUE(Controller().PlaySeSimultaneous("result"));
    EXPECT_FALSE(Controller().PlaySeSimultaneous("result"));

    Wait(1);
    // Once the effect has run out, PlaySe hands back the same handle as the first time.
    EXPECT_EQ(Controller().PlaySe("result"), first);
    EXPECT_EQ(devices.audio.sounds.size(), 3u);
}

TEST_F(Audio, WhatIsMissingFailsAndLeavesTheMusicAlone) {
    Controller().Resume();
    Controller().Stop(true);
    Controller().Play(First);
    // The bundle itself arrives, but the clip it names, gone.wav, is not among its files, so this
    // failure comes later than that of an unlisted name.
    server.PutBundle("audio/bgm/mute", {"audio/bgm/mute.asset"}, {{"mute.asset", R"({"clip":"gone.wav"})"}});

    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list.
    for (const auto& start : {+[] { return Controller().Play("unlisted"); }, +[] { return Controller().Play("mute"); },
                              +[] { return Controller().PlayVoice("nobody"); }}) {
        const auto state = start();
        Await(*state);
        EXPECT_TRUE(state->isError);
    }
    // An empty voice name counts as nothing to play and succeeds, unlike an unknown one.
    EXPECT_TRUE(Controller().PlayVoice("")->Success());
    EXPECT_FALSE(Controller().PlaySe("nothing"));
    EXPECT_EQ(Music().name, First);
}

TEST_F(Audio, ADownloadedTrackOutlastsItsSceneButNotALaterChoice) {
    server.On("/audio/").Stall();
    const auto overtaken = Controller().Play(Downloaded);
    Wait(1);
    Controller().Play(First);
    // The newer choice finishes the waiting play immediately. Its download still runs to the end
    // and is cached, but must not replace First.
    EXPECT_TRUE(overtaken->isFinish);
    server.Release();
    Wait(1);
    EXPECT_EQ(Music().name, First);
    EXPECT_TRUE(AudioController::IsBgmCached(Downloaded));

    server.On("/audio/").Stall();
    const auto play = Controller().Play("05_LastTollGate_short");
    Wait(1);
    Engine::Instance().RegisterScene<Component>("Next", "Photo");
    Engine::Instance().LoadScene("Next");
    Wait(1);
    server.Release();
    Await(*play);
    EXPECT_EQ(Music().name, "05_LastTollGate_short");
}

TEST_F(Audio, EveryListedTrackIsServedWithItsShortVersion) {
    Await(*ResourceLoader::Instance().LoadAssetDatabase());
    // The first line holds the column headings and is skipped. The check for emptiness matters
    // because a missing table would let the loop pass without testing anything.
    const QStringList rows = Resources::LoadText("Tsv/bgm").value_or("").split('\n', Qt::SkipEmptyParts).mid(1);
    ASSERT_FALSE(rows.isEmpty());

    for (const QString& row : rows) {
        const QString name = row.section('\t', 4, 4);
        EXPECT_TRUE(AudioController::ExistsBgmAtServer(name)) << name.toStdString();
        Await(*Controller().Play(name + "_short"));
        ASSERT_EQ(Music().name, name + "_short");
        EXPECT_EQ(Controller().CurrentTrack()->title, row.section('\t', 5, 5));
    }
}

TEST(AudioClip, RefusesDamagedFiles) {
    const Sandbox sandbox;
    const QByteArray wav = Resources::LoadBytes("audio/se/result").value_or("");
    // The untouched file has to decode first, or the refusals below would prove nothing.
    ASSERT_TRUE(AudioClip::Decode("whole", wav));

    const auto zeroed = [&](int at, int count) { return QByteArray(wav).replace(at, count, QByteArray(count, 0)); };
    // Offsets into the plain 44-byte WAV header, where the data chunk directly follows a 16-byte
    // format chunk. left(30) therefore breaks off inside the header, and chopped(1) leaves one
    // byte less than the data size promises.
    const int channelsAt = 22;
    const int sampleRateAt = 24;
    const int dataSizeAt = 40;
    for (const QByteArray& damaged : {QByteArray(), wav.left(30), wav.chopped(1), zeroed(channelsAt, 2),
                                      zeroed(sampleRateAt, 4), zeroed(dataSizeAt, 4)})
        EXPECT_FALSE(AudioClip::Decode("damaged", damaged));
}

}  // namespace
}  // namespace velmor
