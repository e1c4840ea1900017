#pragma once

#include "framework/loaders/ImageLoader.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

/// Shows the picture at an address, and plays it when it is made of frames.
class AnimatedImagePlayer : public Component {
public:
    enum class State { None, Loading, Ready, Playing, Pause };

    /// What is on show stays until the picture arrives.
    void LoadFromUrl(const QString& url, bool autoPlay = true);
    /// Shows a picture that has been loaded already.
    void Show(const ImageLoader::Response& response, bool autoPlay = true);

    void Play();
    void Pause();
    void Resume();
    void Stop();
    /// Empties the widget, and ends a load.
    void Clear();

    State NowState() const { return nowState; }
    /// 0 plays without end.
    int LoopCount() const { return loopCount; }
    /// The size of the frames in pixels.
    int Width() const { return width; }
    int Height() const { return height; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { Clear(); }

    bool RotatesOnLoading() const { return image.Get("rotateOnLoading").toBool(); }
    void ShowFrame(size_t index);
    void Advance();

    Image image;
    std::shared_ptr<ImageLoader::State> load;
    State nowState = State::None;

    std::vector<ImageLoader::Frame> frames;
    size_t frameIndex = 0;
    double nextFrameTime = 0;
    int loopsPlayed = 0;
    int loopCount = 0;
    int width = 0;
    int height = 0;
};

}  // namespace velmor
