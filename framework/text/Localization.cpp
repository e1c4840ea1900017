#include "framework/text/Localization.h"

#include "framework/config/Settings.h"
#include "framework/text/StringExtension.h"
#include "platform/core/AppWide.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace velmor {
namespace {

struct Description {
    /// The resource path of each table, which ends in the language's name.
    std::vector<QString> languageDataList;
    QString CurrentLanguage = "Japanese";
    QString LocalizedImagePath = "Textures";

    VELMOR_FIELDS(languageDataList, CurrentLanguage, LocalizedImagePath)
};

}  // namespace

Localization* Localization::Instance() {
    auto& instance = AppWide<std::optional<Localization>>();
    if (!instance) {
        instance = Load(ResourcePath);
        if (!instance) return nullptr;
        const QString& chosen = Settings::Current().language;
        chosen.isEmpty() ? instance->LoadLanguage() : instance->LoadLanguage(chosen);
    }
    return &*instance;
}

std::optional<Localization> Localization::Load(const QString& path) {
    try {
        const auto description = Json::Parse<Description>(Resources::LoadBytes(path).value_or(QByteArray()));
        Localization localization;
        localization.languageDataList = description.languageDataList;
        localization.currentLanguage = description.CurrentLanguage;
        localization.localizedImagePath = description.LocalizedImagePath;
        return localization;
    } catch (const JsonError&) {
        Log::Error("Failed to load localization at {0}", path);
        return std::nullopt;
    }
}

QString Localization::Get(const QString& key) {
    if (const Localization* self = Instance()) {
        if (const auto entry = self->currentDic.constFind(key); entry != self->currentDic.cend())
            return ApplyLineFeed(*entry);
        Log::Defect("\"{0}\" is not found in language dictionary", key);
    }
    return ApplyLineFeed(key);
}

bool Localization::Has(const QString& key) {
    const Localization* self = Instance();
    return self && self->currentDic.contains(key);
}

Sprite Localization::LoadImage(const QString& key) {
    const Localization* self = Instance();
    return self ? Sprite::TryLoad(self->localizedImagePath + '/' + key + '_' + self->currentLanguage) : Sprite();
}

void Localization::LoadLanguage(const QString& language) {
    for (const QString& path : languageDataList) {
        if (path.section('/', -1) != language) continue;
        currentLanguage = language;
        LoadDictionary(Resources::LoadText(path).value_or(QString()));
        return;
    }
}

void Localization::LoadDictionary(QString text) {
    currentDic.clear();
    for (const QString& line : text.remove('\r').trimmed().split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() > 2) Log::Warning("Language data can include one tab char in a line.");
        if (fields.size() != 2 || fields[0].startsWith('#')) continue;

        if (currentDic.contains(fields[0]))
            Log::Warning("[{0}] An item with the same key has already been added.", fields[0]);
        else
            currentDic.insert(fields[0], fields[1]);
    }
}

}  // namespace velmor
