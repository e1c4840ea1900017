/*
 * Answers text keys from one app-wide table that is filled on first use. `Instance` reads the JSON
 * description and then loads the language that the settings name, or else the description's own.
 * `LoadLanguage` finds that language's table by its path and hands the text to `LoadDictionary`.
 * Lookups fall back to the key itself, so a screen still has something to show without a resource
 * or an entry.
 */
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
        // The shared slot stays empty after a failed load, so the next call tries again.
        if (!instance) return nullptr;
        const QString& chosen = Settings::Current().language;
        chosen.isEmpty() ? instance->LoadLanguage() : instance->LoadLanguage(chosen);
    }
    return &*instance;
}

std::optional<Localization> Localization::Load(const QString& path) {
    try {
        // A missing resource becomes empty bytes, which are not a JSON document, so it ends in the
        // same error branch as a malformed one.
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
    // With the folder "Textures", the key "title" and the language "Japanese" this asks for
    // "Textures/title_Japanese".
    return self ? Sprite::TryLoad(self->localizedImagePath + '/' + key + '_' + self->currentLanguage) : Sprite();
}

void Localization::LoadLanguage(const QString& language) {
    for (const QString& path : languageDataList) {
        // Compares what follows the last slash, so "Text/Japanese" matches "Japanese" but not
        // "japanese".
        if (path.section('/', -1) != language) continue;
        currentLanguage = language;
        LoadDictionary(Resources::LoadText(path).value_or(QString()));
        return;
    }
}

void Localization::LoadDictionary(QString text) {
    currentDic.clear();
    // With Windows line ends each text would otherwise keep a trailing carriage return.
    text.remove('\r');
    // Read in place: the table has hundreds of lines, and only each key and its text are kept.
    for (const QStringView line : QStringView(text).trimmed().tokenize(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // Blank lines and lines without a tab are skipped without a warning.
        if (tab < 0) continue;
        const QStringView key = line.first(tab);
        const QStringView value = line.sliced(tab + 1);
        // This test comes before the one for "#", so a comment line with two tabs is warned about
        // as well.
        if (value.contains(u'\t')) {
            Log::Warning("Language data can include one tab char in a line.");
            continue;
        }
        if (key.startsWith(u'#')) continue;

        const QString name = key.toString();
        // The first entry of a key wins; `insert` alone would replace it with the later one.
        if (currentDic.contains(name))
            Log::Warning("[{0}] An item with the same key has already been added.", name);
        else
            currentDic.insert(name, value.toString());
    }
}

}  // namespace velmor
