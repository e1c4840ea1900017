#pragma once

#include <deque>

#include "framework/audio/AudioTrack.h"
#include "framework/audio/SoundPool.h"
#include "framework/loaders/ResourceLoader.h"

namespace velmor {

/// Plays one music track at a time, sound effects and voices. It lasts the whole run.
class AudioController : public SingletonBehavior<AudioController> {
public:
    /// A sound on its way: finished once it has started, or with an error when it is missing or was called off.
    struct AsyncState : LoadState {
        /// The voice's player.
        std::shared_ptr<AudioSource> audio;
        /// The track that was loaded; none when it was the current one already.
        Ref<AudioTrack> audioTrack;
        RoutineHandle routine;

        void Cancel();
        /// Also silences a voice that has started.
        void StopPlay();
    };

    /// Volumes are kept within 0 and 1. The music's applies at once, the others to sounds started afterwards.
    float BgmVolume() const { return bgmVolume; }
    void SetBgmVolume(float volume);
    void FadeBgmVolume(float volume, float duration);
    float SeVolume() const { return seVolume; }
    void SetSeVolume(float volume);
    float VoiceVolume() const { return voiceVolume; }
    void SetVoiceVolume(float volume);

    /// Loads a track, then replaces the current one and empties the queue. The current track itself just plays on, as
    /// it does when the load fails. An earlier `Play` that is still loading is called off.
    std::shared_ptr<AsyncState> Play(const QString& trackName, int subTrackIndex = 0, bool isUnloadCurrent = true);
    /// Plays a track as soon as no other is playing or about to.
    void PlayQueued(const QString& trackName, int subTrackIndex = 0, bool isUnloadCurrent = true);
    /// Plays a track over the music, which is at half its volume meanwhile.
    void PlayInterrupt(const QString& trackName);
    void SkipSubtrack();
    void Pause();
    void Resume();
    void Stop(bool isUnload = false);
    void QuantizePlay(AudioSource& source, int transpose = 0);
    /// Null when there is none.
    AudioTrack* CurrentTrack() const { return currentTrack.Get(); }

    static bool ExistsBgmAtServer(const QString& bgmName);
    /// Whether the track's bundle is in memory.
    static bool IsBgmCached(const QString& bgmName);
    static void RegisterPreloadBgm(const QString& bgmName);
    static void RegisterPreloadVoice(const QString& voiceName);
    static std::shared_ptr<ResourceLoader::State> Preload(bool abortOnError = false);

    /// Gives the player, or null when the effect is missing or is playing already. With `isSimultaneous` only a copy
    /// that started in this frame keeps it from playing.
    std::shared_ptr<AudioSource> PlaySe(const QString& name, bool loop = false, float pitch = 1,
                                        bool isSimultaneous = false);
    std::shared_ptr<AudioSource> PlaySeSimultaneous(const QString& name) { return PlaySe(name, false, 1, true); }
    void StopAllSes() { effects.StopAll(); }
    void CleanupAllSes() { effects.Cleanup(); }

    /// Voices end when a scene is unloaded.
    std::shared_ptr<AsyncState> PlayVoice(const QString& voiceName);
    void PlayVoiceFromResource(const QString& voiceName);
    void StopAllVoices() { voices.StopAll(); }
    void CleanupAllVoices() { voices.Cleanup(); }

    /// A developer's aid that steps through the shipped effects. Preparing gives true when it had to list them.
    bool PrepareSoundCheckMode();
    void TestSeNext() { TestSe(1); }
    void TestSePrev() { TestSe(-1); }
    void TestSeCurrent() { TestSe(0); }

private:
    struct PlayQueueItem {
        QString trackName;
        int subTrackIndex = 0;
        bool isUnloadCurrent = true;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsTrackLoading() const { return latestPlay && !latestPlay->isFinish; }
    Routine PlayRoutine(PlayQueueItem item, std::shared_ptr<AsyncState> state);
    Routine InterruptRoutine(QString trackName);
    Routine VoiceRoutine(QString voiceName, std::shared_ptr<AsyncState> state);
    Task<Ref<AudioTrack>> LoadTrack(QString trackName);
    AudioTrack* FindLoadedTrack(const QString& trackName);
    void TestSe(int step);

    float bgmVolume = 1;
    float seVolume = 1;
    float voiceVolume = 1;

    std::vector<AudioTrack*> tracks;
    Ref<AudioTrack> currentTrack;
    std::deque<PlayQueueItem> playQueue;
    std::shared_ptr<AsyncState> latestPlay;

    SoundPool effects;
    SoundPool voices;

    std::optional<QStringList> soundCheckList;
    qsizetype currentSeCheckIndex = 0;
};

}  // namespace velmor
