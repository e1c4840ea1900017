/*
 * Turns picture addresses into bitmaps, a limited number at once. A request waits in `waitQueue`
 * until `Update` moves it to `downloadingList`, at most one per frame, and starts `LoadRoutine`,
 * which tries the cache file first and the network second. A failed download gives up its place
 * for a pause and then queues again at the back. `Finish` ends a request with its callback, while
 * `Cancel` ends it silently. `Fetch` wraps all this for routines that simply await a sprite.
 */
#include "framework/loaders/ImageLoader.h"

#include <QCache>
#include <QScopeGuard>

#include "framework/config/BaseConfig.h"
#include "framework/loaders/Download.h"
#include "framework/storage/Hash.h"
#include "platform/core/AppWide.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"

namespace velmor {
namespace {

const QString CacheDirectoryName = "__ImageCache";

/// Also what the log gets to see: a query may carry a signature.
QString WithoutQuery(const QString& url) {
    return url.trimmed().section('?', 0, 0);
}

/// A list drawn again from refreshed rows asks for every banner anew, and mostly gets the very file it got a moment
/// before. A bitmap's pixels never change, so bytes decoded lately give the bitmap they gave then.
struct DecodedPictures {
    // 2 << 20 is 2,097,152 bytes. The pixels of a 1024 x 512 picture fill that alone, so with its
    // file bytes added it is too costly to be kept.
    static constexpr qsizetype Bytes = 2 << 20;

    QCache<QByteArray, Bitmap> bitmaps{Bytes};
};

Bitmap Decode(const QByteArray& bytes) {
    auto& decoded = AppWide<DecodedPictures>().bitmaps;
    if (const Bitmap* known = decoded.object(bytes)) return *known;
    Bitmap picture = Bitmap::DecodeWhenUsed(bytes);
    // The bytes are kept as the key, so they count too: a tiny picture may come in a large file.
    const qsizetype cost = qsizetype{4} * picture.Width() * picture.Height() + bytes.size();
    // The cache owns this copy and deletes it at once when its cost is over the limit, hence the
    // return of `picture` and not of the stored one.
    if (picture) decoded.insert(bytes, new Bitmap(picture), cost);
    return picture;
}

QString AddressToRequest(const QString& url) {
    const bool forceHttp =
        BaseConfig::ForceHttp && BaseConfig::Environment() == BaseConfig::EnvironmentType::Development;
    return forceHttp && url.startsWith("https://") ? "http:" + url.section(':', 1) : url;
}

}  // namespace

std::shared_ptr<ImageLoader::State> ImageLoader::State::Complete(Callback<const Response&> callback) {
    CompleteCallback = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<ImageLoader::State> ImageLoader::State::SetUserData(int data) {
    userData = data;
    return shared_from_this();
}

void ImageLoader::State::Cancel() {
    if (loader) loader->Cancel(shared_from_this());
}

std::shared_ptr<ImageLoader::State> ImageLoader::Load(const QString& url, bool useCache) {
    auto state = std::make_shared<State>();
    state->loader = this;
    state->url = AddressToRequest(url);
    state->useCache = useCache;
    waitQueue.push_back(state);
    return state;
}

// Stopping the routine matters as much as the lists: in the pause of `RetryRoutine` a request is
// in neither, and the routine would queue it again afterwards.
void ImageLoader::Cancel(const std::shared_ptr<State>& state) {
    state->routine.Stop();
    std::erase(downloadingList, state);
    std::erase(waitQueue, state);
}

Task<Sprite> ImageLoader::Fetch(QString url) {
    if (url.isEmpty()) co_return Sprite();

    std::optional<Sprite> answer;
    const auto state = Instance().Load(url);
    // Runs however the routine ends, also when it is stopped in mid-wait. The callback below
    // refers to `answer` in this frame, so it must not be called once the frame is gone.
    const auto cancel = qScopeGuard([&] { state->Cancel(); });
    state->Complete(Callback<const Response&>::Unowned([&](const Response& response) { answer = response.Sprite(); }));
    // A failure also sets `answer`, to an empty sprite. When the scene ends no callback comes, and
    // the lost `loader` is what ends the wait.
    co_await Until([&] { return answer || !state->loader; });
    co_return answer.value_or(Sprite());
}

void ImageLoader::ClearCache() {
    Files::RemoveFolder(Folders::Cache() + '/' + CacheDirectoryName);
}

QString ImageLoader::MakeCacheFilePath(const QString& url) {
    const bool isPng = WithoutQuery(url).endsWith(".png", Qt::CaseInsensitive);
    // The hash covers the whole address, query included, while the ending is judged without it:
    // `a.PNG?v=2` is stored as .png, `a.webp` as .jpg.
    return CacheDirectoryName + '/' + Hash::Generate(url) + (isPng ? ".png" : ".jpg");
}

void ImageLoader::Update() {
    if (waitQueue.empty() || std::ssize(downloadingList) >= BaseConfig::ImageLoaderDownloadConcurrency) return;

    const auto state = waitQueue.front();
    waitQueue.pop_front();
    // Listed before the routine runs, because a refused address may end it inside `Run`, and
    // `Finish` must find the entry to free the place.
    downloadingList.push_back(state);
    Log::Info("DOWNLOADING:{0}", WithoutQuery(state->url));
    state->routine = Run(LoadRoutine(state));
}

// Reading and decoding each get a frame of their own, so that a list full of pictures stays smooth.
Routine ImageLoader::LoadRoutine(std::shared_ptr<State> state) {
    const QString file = Folders::Cache() + '/' + MakeCacheFilePath(state->url);
    if (const auto cached = state->useCache ? Files::Read(file) : std::nullopt) {
        co_await NextFrame();
        if (const Bitmap picture = Decode(*cached)) co_return Finish(state, picture);
        Files::Remove(file);
    }

    const auto [body, isRefused] = co_await Download(state->url);
    if (isRefused) co_return Finish(state, {});
    if (!body) co_return co_await RetryRoutine(state);

    co_await NextFrame();
    const Bitmap picture = Decode(*body);
    if (!picture)
        Log::Error("The answer is no picture: {0}", WithoutQuery(state->url));
    else if (state->useCache)
        Files::Write(file, *body, Files::Durability::Cached);
    Finish(state, picture);
}

Routine ImageLoader::RetryRoutine(std::shared_ptr<State> state) {
    // With a maximum of 3, the counts 1 to 3 lead to another attempt and 4 ends the request, so an
    // address is tried four times in all.
    if (++state->retryCount > MaxRetryCount) {
        Log::Error("Retry count has reached max: {0}", WithoutQuery(state->url));
        co_return Finish(state, {});
    }

    std::erase(downloadingList, state);
    co_await Seconds(RetryDelaySeconds);
    waitQueue.push_back(state);
}

void ImageLoader::Finish(const std::shared_ptr<State>& state, const Bitmap& picture) {
    std::erase(downloadingList, state);
    const auto callback = std::exchange(state->CompleteCallback, {});
    callback({.Success = static_cast<bool>(picture),
              .Texture = picture,
              .Width = picture.Width(),
              .Height = picture.Height(),
              .userData = state->userData});
}

}  // namespace velmor
