/*
 * Loads a picture through ImageLoader and steps through its frames on the frame clock. LoadFromUrl
 * hands the response to Show, which fits the widget to the picture and, for an animation, goes to
 * Ready and perhaps on to Play. Update then calls Advance whenever the current frame's time is up.
 * nowState guards every step: a call that does not suit the state logs a warning and changes
 * nothing.
 */
#include "framework/widgets/AnimatedImagePlayer.h"

#include "framework/util/ImageUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr float DegreesPerSecond = 30;

}  // namespace

void AnimatedImagePlayer::Awake() {
    // Assigns only the Widget part, so that image stands for the component's own root.
    static_cast<Widget&>(image) = Root();
}

void AnimatedImagePlayer::Start() {
    if (image.Get("loadOnStart").toBool()) LoadFromUrl(image.Get("loadOnStartUrl").toString());
}

void AnimatedImagePlayer::LoadFromUrl(const QString& url, bool autoPlay) {
    if (url.isEmpty()) return Log::Error("URL is nothing.");
    if (nowState == State::Loading) return Log::Warning("Already loading.");

    // Update advances frames only while Playing, so an animation already on show freezes until the
    // new picture arrives.
    nowState = State::Loading;
    load = ImageLoader::Instance().Load(url);
    load->Complete({this, [this, autoPlay](const ImageLoader::Response& response) { Show(response, autoPlay); }});
}

void AnimatedImagePlayer::Show(const ImageLoader::Response& response, bool autoPlay) {
    // Reset before the success check, so that a failed load does not block the next one.
    nowState = State::None;
    if (RotatesOnLoading()) image.SetRotation(0);
    if (!response.Success) return;

    Clear();
    const Vector2 box = image.Size();
    image.SetSize(
        ImageUtil::FitInRect(static_cast<float>(response.Width), static_cast<float>(response.Height), box.x, box.y));
    // A still picture leaves the state at None, so Play refuses it.
    if (response.AnimatedTextures.empty()) return image.SetSprite(response.Texture);

    frames = response.AnimatedTextures;
    loopCount = response.LoopCount;
    width = response.Width;
    height = response.Height;
    nowState = State::Ready;
    if (autoPlay) Play();
}

void AnimatedImagePlayer::Play() {
    if (nowState != State::Ready) return Log::Warning("State is not READY.");
    if (!image.Exists() || frames.empty()) return Log::Error("Raw Image or GIF Texture is nothing.");

    nowState = State::Playing;
    loopsPlayed = 0;
    ShowFrame(0);
}

void AnimatedImagePlayer::Pause() {
    if (nowState != State::Playing) return Log::Warning("State is not Playing.");
    nowState = State::Pause;
}

void AnimatedImagePlayer::Resume() {
    if (nowState != State::Pause) return Log::Warning("State is not Pause.");
    // nextFrameTime is not moved, so after a long pause the next frame follows at the next Update.
    nowState = State::Playing;
}

void AnimatedImagePlayer::Stop() {
    if (nowState != State::Playing && nowState != State::Pause) return Log::Warning("State is not Playing and Pause.");
    // The last frame shown stays on the widget; Play starts again from the first.
    nowState = State::Ready;
}

void AnimatedImagePlayer::Clear() {
    // The handle is emptied as it is cancelled, so a second Clear has nothing to cancel.
    if (load) std::exchange(load, nullptr)->Cancel();
    image.Clear();
    frames.clear();
    nowState = State::None;
}

void AnimatedImagePlayer::Update() {
    if (nowState == State::Playing && Clock::Time() >= nextFrameTime) Advance();
    if (nowState == State::Loading && RotatesOnLoading())
        image.SetRotation(image.Rotation() + DegreesPerSecond * Clock::DeltaTime());
}

void AnimatedImagePlayer::Advance() {
    const size_t next = (frameIndex + 1) % frames.size();
    // Counts a loop at each wrap. With loopCount 2 the first wrap shows frame 0 again and the
    // second stops on the last frame; 0 skips the count.
    if (next == 0 && loopCount > 0 && ++loopsPlayed >= loopCount) return Stop();
    ShowFrame(next);
}

void AnimatedImagePlayer::ShowFrame(size_t index) {
    frameIndex = index;
    image.SetSprite(frames[index].texture);
    // Timed from now, not from when the frame was due, so a late frame delays the rest and none is
    // skipped.
    nextFrameTime = Clock::Time() + frames[index].seconds;
}

}  // namespace velmor
