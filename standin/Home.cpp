#include "standin/Home.h"

#include <QRandomGenerator>

#include "platform/device/Files.h"
#include "standin/art/SpareCard.h"

namespace standin {
namespace {

namespace Files = velmor::Files;

constexpr const char* IdentityFile = "identity.json";
constexpr const char* CardFile = "card.png";

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

/// Holds no member when the file is missing or damaged.
Json ReadJson(const QString& file) {
    const QByteArray text = Files::Read(file).value_or(QByteArray());
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

void Write(const QString& file, const QByteArray& bytes) {
    if (!Files::Write(file, bytes)) Fail("Cannot write " + file);
}

void WriteJson(const QString& file, const Json& json) {
    Write(file, QByteArray::fromStdString(json.dump(2)) + '\n');
}

QByteArray FreshSeed() {
    std::array<quint32, 8> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

}  // namespace

Home::Home(const QString& path) : folder(QDir(path).absolutePath()), lock(folder.filePath("lock")) {
    if (!Files::MakeFolder(folder.path())) Fail("Cannot make the folder " + path);
    lock.setStaleLockTime(0);
    if (!lock.tryLock()) Fail("Another stand-in is using " + path + ", or it cannot be written to");

    const QString file = folder.filePath(IdentityFile);
    if (Files::IsMissing(file)) {
        seed = FreshSeed();
        SaveIdentity(0);
        return;
    }
    try {
        const Json identity = ReadJson(file);
        seed = identity.at("seed").get<QString>().toUtf8();
        lastPort = identity.at("port").get<int>();
    } catch (const Json::exception&) {
        // Fresh keys would lock the app out of its own save files.
        Fail(file + " is damaged. Restore it, or delete the folder to start afresh");
    }
}

ServerOptions Home::Options() const {
    return {.seed = seed, .worldFile = folder.filePath("world.json"), .preferredPort = lastPort};
}

void Home::Publish(const Server& server, const QString& profile) const {
    SaveIdentity(server.Port());
    if (Files::IsMissing(folder.filePath(CardFile))) Write(folder.filePath(CardFile), art::DrawSpareCard());

    Json settings = server.AppSettings();
    settings["dataFolder"] = QDir(profile).absoluteFilePath("data");
    settings["cacheFolder"] = QDir(profile).absoluteFilePath("cache");
    settings["cameraPicture"] = CardFile;

    const Json earlier = ReadJson(SettingsFile());
    for (const char* name : {"fixedPosition", "cameraPicture", "picturesFolder"}) {
        if (earlier.contains(name))
            settings[name] = earlier[name];
        else if (earlier.is_object())
            settings.erase(name);
    }
    WriteJson(SettingsFile(), settings);
}

void Home::SaveIdentity(int port) const {
    WriteJson(folder.filePath(IdentityFile), {{"seed", seed.toStdString()}, {"port", port}});
}

}  // namespace standin
