#include "tests/fuzz/FuzzTargets.h"

#include <stdexcept>

#include <QDir>

#include "framework/loaders/AssetBundle.h"
#include "framework/loaders/AssetDatabase.h"
#include "platform/audio/AudioClip.h"

namespace velmor::Fuzz {
namespace {

void AssetList(const QByteArray& input) {
    const auto database = AssetDatabase::ParseAssetDatabase(input);
    Require(!database || !database->IsEmpty(), "an accepted database lists something");
}

void Bundle(const QByteArray& input) {
    const auto bundle = AssetBundle::Open(input);
    if (!bundle) return;
    ReadAsset<Sprite>(*bundle, "picture");
    // Every file unpacked, each checked on its own.
    (void)bundle->IsWhole();
}

/// A target of its own, since no changed byte inside a bundle gets past the checksum.
void Asset(const QByteArray& input) {
    const Bitmap picture = Bitmap::Decode(input);
    Require(!picture || (picture.Width() > 0 && picture.Height() > 0), "a picture has pixels");
    // Read when used, the same file gives the same pixels, and pixels it cannot give are made blank without harm.
    const Bitmap later = Bitmap::DecodeWhenUsed(input);
    Require(!picture || later == picture, "a picture read when used is the one decoded at once");
    if (later) (void)later.Pixel(0, 0);

    const auto sound = AudioClip::Decode("sound", input);
    Require(!sound || (sound->Seconds() > 0 && input.contains(sound->Samples())), "a sound lies inside its file");
}

}  // namespace

const std::map<QString, Target>& Targets() {
    static const std::map<QString, Target> targets{
        {"Answer", &Answer},     {"AnswerText", &AnswerText},
        {"Asset", &Asset},       {"AssetDatabase", &AssetList},
        {"Bundle", &Bundle},     {"CacheTable", &CacheTable},
        {"JsonText", &JsonText}, {"PlayerState", &PlayerState},
        {"SaveFile", &SaveFile}, {"TableDocument", &TableDocument},
    };
    return targets;
}

QStringList CasesOf(const QString& target) {
    QStringList files;
    for (const QFileInfo& file : QDir(VELMOR_FUZZ_CASES "/" + target).entryInfoList(QDir::Files))
        files << file.filePath();
    return files;
}

void Require(bool condition, const char* property) {
    if (!condition) throw std::logic_error(std::string("It does not hold that ") + property);
}

std::pair<QByteArray, QByteArray> Split(const QByteArray& input, QByteArrayView separator) {
    const qsizetype at = input.indexOf(separator);
    return at < 0 ? std::pair(input, QByteArray()) : std::pair(input.first(at), input.sliced(at + separator.size()));
}

}  // namespace velmor::Fuzz
