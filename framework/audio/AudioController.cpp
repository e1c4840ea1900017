/*
 * Runs the app's music, effects and voices, each along its own path. Music goes through LoadTrack
 * into a list of tracks, of which currentTrack is the one that volume, pause and skip act on. Play
 * reports on a load through a shared state, and Update starts queued tracks once that state is
 * finished and the music is silent. Effects and voices are short clips kept in two separate pools,
 * so cleaning up one leaves the other playing. Music and voice loads run as routines that take
 * their arguments by value, since the caller's strings may be gone when they resume.
 */
#include "framework/audio/AudioController.h"

#include "framework/audio/AudioControllerSetting.h"
#include "framework/audio/StandardAutioTrackSetting.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace velmor {
namespace {

using LoadType = AudioControllerSetting::LoadType;

constexpr float VolumeUnderInterruption = 0.5f;

const AudioControllerSetting& Setting() {
    return AudioControllerSetting::Instance();
}

QString BgmAssetName(const QString& name) {
    return name + ".asset";
}

QString VoiceAssetName(const QString& name) {
    return name + ".ogg";
}

// NaN fails the comparison and so becomes 0, as negative values do; 1.7 becomes 1.
float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// A download ends with its scene but the wish for the sound does not, so the next scene's loader is asked again.
template <class T>
Task<std::optional<T>> LoadAcrossScenes(QString name, QString path) {
    for (;;) {
        const Ref<ResourceLoader> loader = &ResourceLoader::Instance();
        const auto load = co_await loader->LoadAsync<T>(name, path);
        // A failure is final only while the loader that reported it still exists. A success is
        // taken either way.
        if (loader || load->Success()) co_return load->template Asset<T>();
    }
}

}  // namespace

void AudioController::AsyncState::Cancel() {
    std::exchange(routine, {}).Stop();
    // The stopped routine can no longer finish the state itself, and IsTrackLoading would stay
    // true without this.
    SetErrorAndFinish();
}

void AudioController::AsyncState::StopPlay() {
    Cancel();
    if (audio) audio->Stop();
}

void AudioController::Awake() {
    KeepAcrossSceneLoads();
    Engine::Instance().sceneUnloaded.Subscribe({this, &AudioController::CleanupAllVoices});
}

void AudioController::OnDestroy() {
    CleanupAllSes();
    CleanupAllVoices();
}

void AudioController::SetBgmVolume(float volume) {
    bgmVolume = ClampVolume(volume);
    if (currentTrack) currentTrack->SetVolume(bgmVolume);
}

void AudioController::FadeBgmVolume(float volume, float duration) {
    // The target is stored at once, so a track that starts during the fade begins at the final
    // volume.
    bgmVolume = ClampVolume(volume);
    if (currentTrack) currentTrack->FadeVolume(bgmVolume, duration);
}

void AudioController::SetSeVolume(float volume) {
    seVolume = ClampVolume(volume);
}

void AudioController::SetVoiceVolume(float volume) {
    voiceVolume = ClampVolume(volume);
}

void AudioController::Update() {
    if (playQueue.empty() || IsTrackLoading() || (currentTrack && currentTrack->IsPlaying())) return;

    // A copy, because Play takes the name by reference and pop_front destroys the queued item.
    const PlayQueueItem item = playQueue.front();
    playQueue.pop_front();
    Play(item.trackName, item.subTrackIndex, item.isUnloadCurrent);
}

void AudioController::PlayQueued(const QString& trackName, int subTrackIndex, bool isUnloadCurrent) {
    playQueue.push_back({trackName, subTrackIndex, isUnloadCurrent});
}

std::shared_ptr<AudioController::AsyncState> AudioController::Play(const QString& trackName, int subTrackIndex,
                                                                   bool isUnloadCurrent) {
    // Otherwise the older request could finish loading later and replace the track asked for now.
    if (IsTrackLoading()) latestPlay->Cancel();

    latestPlay = std::make_shared<AsyncState>();
    // Nothing is loaded or restarted here: the sub-track asked for is not applied, and the queue
    // is kept.
    if (currentTrack && currentTrack->name == trackName)
        latestPlay->SetFinish();
    else
        latestPlay->routine = Run(PlayRoutine({trackName, subTrackIndex, isUnloadCurrent}, latestPlay));
    return latestPlay;
}

Routine AudioController::PlayRoutine(PlayQueueItem item, std::shared_ptr<AsyncState> state) {
    const Ref<AudioTrack> track = co_await LoadTrack(item.trackName);
    if (!track) co_return state->SetErrorAndFinish();

    Log::Info("Playing Audio: {0}.{1}({2})", track->index, track->name, item.subTrackIndex);
    // Waiting requests are dropped only now that the track has loaded. After a failed load they
    // stay, and Update can go on to the next.
    playQueue.clear();
    Stop(item.isUnloadCurrent);
    track->SetVolume(bgmVolume);
    track->Play(item.subTrackIndex);
    // Has to follow Stop, which clears currentTrack.
    currentTrack = state->audioTrack = track;
    state->SetFinish();
}

// Shared by Play and PlayInterrupt. Looks among the tracks already made, then in the app's
// resources unless the setting is Server, then in bundles unless it is Local; gives an empty
// reference when all of that fails.
Task<Ref<AudioTrack>> AudioController::LoadTrack(QString trackName) {
    if (AudioTrack* known = FindLoadedTrack(trackName)) co_return known;

    const LoadType loadType = Setting().bgmLoadType;
    std::optional<StandardAutioTrackSetting> setting;
    if (loadType != LoadType::Server) setting = StandardAutioTrackSetting::Load(Setting().bgmResourcePath + trackName);
    if (!setting && loadType != LoadType::Local)
        setting =
            co_await LoadAcrossScenes<StandardAutioTrackSetting>(BgmAssetName(trackName), Setting().bgmResourcePath);
    if (!setting) co_return nullptr;

    AudioTrack& track = setting->CreateAudioTrackObject(*this);
    // FindLoadedTrack searches by this name, so without it the next request would load the track
    // again.
    track.name = trackName;
    co_return tracks.emplace_back(&track);
}

AudioTrack* AudioController::FindLoadedTrack(const QString& trackName) {
    // Stop with isUnload leaves its track in the list; such tracks are destroyed and dropped here,
    // at the next lookup, so that a track without samples is not handed out again.
    for (AudioTrack* track : tracks)
        if (!track->IsLoaded()) track->Destroy();
    std::erase_if(tracks, [](const AudioTrack* track) { return track->IsDestroyed(); });

    const auto found = std::ranges::find(tracks, trackName, &AudioTrack::name);
    return found == tracks.end() ? nullptr : *found;
}

void AudioController::PlayInterrupt(const QString& trackName) {
    // The routine is not recorded in latestPlay, so a later Play does not call it off and the
    // queue does not wait for it.
    Run(InterruptRoutine(trackName));
}

Routine AudioController::InterruptRoutine(QString trackName) {
    const Ref<AudioTrack> track = co_await LoadTrack(trackName);
    if (!track) co_return;

    track->SetVolume(bgmVolume);
    track->Play(0);
    // With no music, or when the interrupting track is the music itself, there is nothing to turn
    // down.
    if (!currentTrack || currentTrack.Get() == track.Get()) co_return;

    // A music volume of 0.8 drops to 0.4 here.
    currentTrack->SetVolume(bgmVolume * VolumeUnderInterruption);
    co_await While([track] { return track && track->IsPlaying(); });
    // The music may have been stopped or replaced during the wait, and the volume changed, so both
    // are read afresh.
    if (currentTrack) currentTrack->SetVolume(bgmVolume);
}

void AudioController::SkipSubtrack() {
    if (currentTrack) currentTrack->Skip();
}

void AudioController::Pause() {
    if (currentTrack) currentTrack->Pause();
}

void AudioController::Resume() {
    if (currentTrack) currentTrack->Resume();
}

void AudioController::Stop(bool isUnload) {
    if (!currentTrack) return;
    currentTrack->Stop();
    // Without unloading, the track stays in the list and can be played again without a load.
    if (isUnload) currentTrack->Unload();
    currentTrack = {};
}

void AudioController::QuantizePlay(AudioSource& source, int transpose) {
    if (currentTrack) currentTrack->QuantizePlay(source, transpose);
}

bool AudioController::ExistsBgmAtServer(const QString& bgmName) {
    return Setting().bgmLoadType != LoadType::Local &&
           ResourceLoader::ExistsInAssetDatabase(BgmAssetName(bgmName), Setting().bgmResourcePath);
}

bool AudioController::IsBgmCached(const QString& bgmName) {
    return ResourceLoader::IsCached(BgmAssetName(bgmName), Setting().bgmResourcePath);
}

void AudioController::RegisterPreloadBgm(const QString& bgmName) {
    if (bgmName.isEmpty()) return;
    // Uses the same asset name and folder as LoadTrack, so that the preloaded bundle is the one it
    // asks for.
    ResourceLoader::Instance().RegisterPreload<StandardAutioTrackSetting>(BgmAssetName(bgmName),
                                                                          Setting().bgmResourcePath, true);
}

void AudioController::RegisterPreloadVoice(const QString& voiceName) {
    if (voiceName.isEmpty()) return;
    ResourceLoader::Instance().RegisterPreload<AudioClipPtr>(VoiceAssetName(voiceName), Setting().voiceResourcePath,
                                                             true);
}

std::shared_ptr<ResourceLoader::State> AudioController::Preload(bool abortOnError) {
    return ResourceLoader::Instance().Preload(abortOnError);
}

std::shared_ptr<AudioSource> AudioController::PlaySe(const QString& name, bool loop, float pitch, bool isSimultaneous) {
    if (name.isEmpty()) return nullptr;

    const QString path = Setting().seResourcePath + name;
    AudioClipPtr clip = effects.FindClip(name);
    // AddClip does not remember a null clip, so a missing effect is looked for again at each
    // request.
    if (!clip) clip = effects.AddClip(name, AudioClip::Load(path));
    if (!clip) {
        Log::Error("AudioClip is not found at path: {0}", path);
        return nullptr;
    }

    if (isSimultaneous ? effects.IsStarting(clip) : effects.IsPlaying(clip)) return nullptr;
    return effects.Play({clip, loop, pitch, seVolume});
}

std::shared_ptr<AudioController::AsyncState> AudioController::PlayVoice(const QString& voiceName) {
    auto state = std::make_shared<AsyncState>();
    if (voiceName.isEmpty()) {
        // No name counts as success, with no player in the state.
        state->SetFinish();
    } else {
        state->routine = Run(VoiceRoutine(voiceName, state));
        Log::Info("Play Voice: {0}", voiceName);
    }
    return state;
}

Routine AudioController::VoiceRoutine(QString voiceName, std::shared_ptr<AsyncState> state) {
    const LoadType loadType = Setting().voiceLoadType;
    const QString folder = Setting().voiceResourcePath;

    AudioClipPtr clip = voices.FindClip(voiceName);
    if (!clip && loadType != LoadType::Server) clip = AudioClip::Load(folder + voiceName);
    if (!clip && loadType != LoadType::Local) {
        // Asked for once only, unlike music, which tries again with the next scene's loader.
        const auto load =
            co_await ResourceLoader::Instance().LoadAsync<AudioClipPtr>(VoiceAssetName(voiceName), folder);
        clip = load->Asset<AudioClipPtr>().value_or(nullptr);
    }
    if (!clip) co_return state->SetErrorAndFinish();

    state->audio = voices.Play({.clip = voices.AddClip(voiceName, clip), .volume = voiceVolume});
    state->SetFinish();
}

void AudioController::PlayVoiceFromResource(const QString& voiceName) {
    AudioClipPtr clip = voices.FindClip(voiceName);
    // Reads the app's resources whatever voiceLoadType says, and stays silent when the clip is
    // missing.
    if (!clip) clip = voices.AddClip(voiceName, AudioClip::Load(Setting().voiceResourcePath + voiceName));
    if (clip) voices.Play({.clip = clip, .volume = voiceVolume});
}

bool AudioController::PrepareSoundCheckMode() {
    if (soundCheckList) return false;
    soundCheckList = Resources::List(Setting().seResourcePath);
    return true;
}

void AudioController::TestSe(int step) {
    // The call that lists the effects plays the first one, whichever way it was to step.
    if (PrepareSoundCheckMode()) step = 0;
    const qsizetype count = soundCheckList->size();
    if (count == 0) return;

    // Adding count keeps the remainder from going negative: with 5 effects, stepping back from 0
    // gives (0 - 1 + 5) % 5 = 4.
    currentSeCheckIndex = (currentSeCheckIndex + step + count) % count;
    // PlaySe puts the folder in front again, so only the last part of the path is passed on.
    const QString name = soundCheckList->at(currentSeCheckIndex).section('/', -1);
    PlaySeSimultaneous(name);
    Log::Info("Playing SE: {0}.{1}", currentSeCheckIndex + 1, name);
}

}  // namespace velmor
