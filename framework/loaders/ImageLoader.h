#pragma once

#include <deque>

#include "platform/engine/SingletonBehavior.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

/// Fetches pictures by address, a few at a time and through a file cache that never expires. Requests that are still
/// open when the scene ends never call back. A screen that only shows the picture uses `RemoteImage`.
class ImageLoader : public SingletonBehavior<ImageLoader> {
public:
    /// One frame of an animated picture.
    struct Frame {
        Bitmap texture;
        float seconds = 0;
    };

    struct Response {
        /// Whether a picture arrived and could be decoded.
        bool Success = false;
        Bitmap Texture;
        /// This loader reads still pictures only, and leaves these two empty.
        std::vector<Frame> AnimatedTextures;
        int LoopCount = 0;
        int Width = 0;
        int Height = 0;
        int userData = 0;

        velmor::Sprite Sprite() const { return Texture; }
    };

    /// One request.
    class State : public std::enable_shared_from_this<State> {
    public:
        /// Sets what is called, once, with the picture or after the last retry.
        std::shared_ptr<State> Complete(Callback<const Response&> callback);
        std::shared_ptr<State> SetUserData(int data);
        /// Ends the request, wherever it stands, without a callback.
        void Cancel();

    private:
        friend ImageLoader;

        Ref<ImageLoader> loader;
        Callback<const Response&> CompleteCallback;
        RoutineHandle routine;
        QString url;
        bool useCache = true;
        int retryCount = 0;
        int userData = 0;
    };

    /// Nothing starts before the next frame, which leaves time to set the callback.
    std::shared_ptr<State> Load(const QString& url, bool useCache = true);
    void Cancel(const std::shared_ptr<State>& state);

    /// The picture, or none when it cannot be had. The request is cancelled when the awaiting routine is stopped.
    static Task<Sprite> Fetch(QString url);

    static void ClearCache();
    /// The picture's file, relative to the cache folder.
    static QString MakeCacheFilePath(const QString& url);

private:
    void Update() override;

    Routine LoadRoutine(std::shared_ptr<State> state);
    Routine RetryRoutine(std::shared_ptr<State> state);
    void Finish(const std::shared_ptr<State>& state, const Bitmap& picture);

    std::vector<std::shared_ptr<State>> downloadingList;
    std::deque<std::shared_ptr<State>> waitQueue;
};

}  // namespace velmor
