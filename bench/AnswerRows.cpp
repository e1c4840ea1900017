#include "bench/AnswerRows.h"

#include <chrono>
#include <functional>

#include <lz4.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "bench/Statistics.h"
#include "model/records/TCar.h"
#include "platform/codec/Aes.h"
#include "platform/codec/Lz4.h"
#include "server/Api.h"
#include "server/ApiResponseFactory.h"
#include "server/commands/GetCarListApi.h"
#include "tests/support/Rig.h"

namespace velmor::bench {
namespace {

constexpr int Repeats = 15;
constexpr int Rows = 1000;
constexpr int MoreRows = 10 * Rows;

/// A car list as the stand-in answers it, grown to `rows` cars of distinct ids and names.
HttpResponse CarListAnswer(Rig& rig, const standin::Json& line, int rows) {
    standin::Json grown = line;
    const standin::Json& cars = line["data"]["cars"];
    standin::Json& list = grown["data"]["cars"] = standin::Json::array();
    for (int row = 0; row < rows; ++row) {
        standin::Json car = cars[row % cars.size()];
        car["id"] = row + 1;
        car["name"] = car["name"].get<std::string>() + " " + std::to_string(row + 1);
        list.push_back(std::move(car));
    }
    const QByteArray text = QByteArray::fromStdString(grown.dump());
    const standin::Keys& keys = rig.server.GetKeys();
    return {.status = 200,
            .headers = {{"X-Timestamp", QByteArray::number(rig.Now().toMSecsSinceEpoch())},
                        {"X-Response-Json-Size", QByteArray::number(text.size())}},
            .body = Aes::Encrypt(Lz4::Compress(text).value(), keys.initialKey, keys.initialIV).value()};
}

/// Work to time, and what brings the app to the state that the work starts from.
struct Timed {
    std::function<void()> before;
    std::function<void()> work;
};

/// The median time of `Repeats` runs of each of `works`, in milliseconds. The works take their runs in turn, so that a
/// row and its floor see the machine at the same speed.
std::vector<double> MediansInTurn(const std::vector<Timed>& works) {
    std::vector<std::vector<double>> times(works.size());
    for (int repeat = 0; repeat < Repeats; ++repeat)
        for (size_t each = 0; each < works.size(); ++each) {
            if (works[each].before) works[each].before();
            const auto start = std::chrono::steady_clock::now();
            works[each].work();
            times[each].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    std::vector<double> medians;
    for (const std::vector<double>& each : times) medians.push_back(Median(each));
    return medians;
}

/// The app's own way: decode, read each line into its command's record and let the command store it.
void Receive(const HttpResponse& answer, int rows) {
    const ApiBatch batch(GetCarListApi{});
    const auto text = ApiResponseFactory::PreDecodeResponse(answer, Decryptor());
    if (!text) throw std::runtime_error("the app cannot decode the car list");
    const auto responses = ApiResponseFactory::CreateResponse(*text, batch);
    for (size_t i = 0; i < responses.size(); ++i) (void)batch.Requests()[i].OnReceiveResponse(responses[i]);
    if (TCar::Count() != rows) throw std::runtime_error("the car list was not stored");
}

/// The least that the same bytes need: one decryption, one decompression and one parse, with nothing kept.
void DecodeBare(const HttpResponse& answer, const standin::Keys& keys) {
    const auto size = answer.Header("X-Response-Json-Size").toInt();
    QByteArray plain(answer.body.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(keys.initialKey.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(keys.initialIV.constData());
    const EVP_CIPHER* cipher = keys.initialKey.size() == 16   ? EVP_aes_128_cbc()
                               : keys.initialKey.size() == 24 ? EVP_aes_192_cbc()
                                                              : EVP_aes_256_cbc();
    const bool decrypted =
        EVP_DecryptInit_ex(context, cipher, nullptr, key, iv) == 1 &&
        EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plain.data()), &written,
                          reinterpret_cast<const unsigned char*>(answer.body.constData()),
                          static_cast<int>(answer.body.size())) == 1 &&
        EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(plain.data()) + written, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!decrypted) throw std::runtime_error("the bare decryption failed");

    std::string text(size, '\0');
    if (LZ4_decompress_safe(plain.constData(), text.data(), written + last, size) != size)
        throw std::runtime_error("the bare decompression failed");
    if (nlohmann::json::parse(text)["data"]["cars"].size() == 0)
        throw std::runtime_error("the bare parse found no cars");
}

}  // namespace

std::vector<Row> AnswerRows() {
    Rig rig;
    rig.LogIn();
    standin::Json line;
    rig.server.On("GetCarList").EditLine([&](standin::Json& answered) { line = answered; });
    if (!rig.Await(Api::Call(GetCarListApi{})).Success() || line["data"]["cars"].empty())
        throw std::runtime_error("the stand-in sent no car list");

    const HttpResponse answer = CarListAnswer(rig, line, Rows);
    const HttpResponse longer = CarListAnswer(rig, line, MoreRows);
    // Each list replaces stored rows as many as its own, as it does when the same list comes again.
    const std::vector<double> medians = MediansInTurn({
        {.work = [&] { DecodeBare(answer, rig.server.GetKeys()); }},
        {.before = [&] { Receive(answer, Rows); }, .work = [&] { Receive(answer, Rows); }},
        {.before = [&] { Receive(longer, MoreRows); }, .work = [&] { Receive(longer, MoreRows); }},
    });
    const double bare = medians[0];
    const double rows = medians[1];
    const double moreRows = medians[2];
    return {
        {.name = "A 1,000-row answer to stored records", .figure = rows, .floor = bare, .unit = "ms", .budget = 1.5},
        {.name = "A 10,000-row answer against a 1,000-row one",
         .figure = moreRows,
         .floor = rows,
         .unit = "ms",
         .budget = 12},
    };
}

}  // namespace velmor::bench
