#pragma once

#include <QHash>

#include "platform/core/Format.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

/// The screen texts of the current language. Screens use it through `Localize` and `LocalizeFormat`.
class Localization {
public:
    static constexpr const char* ResourcePath = "Settings/Localization";

    /// Loads on first use, in the language of the `Settings` when they name one. Null, with an error in the log, while
    /// the resource is missing; every key then answers itself.
    static Localization* Instance();

    /// Reads the JSON resource that lists the languages. The table stays empty until one is loaded.
    static std::optional<Localization> Load(const QString& path);

    /// The text of a key, with real line breaks. An unknown key is a defect and answers itself.
    static QString Get(const QString& key);
    /// Whether there is a text, for a key that outside data chose.
    static bool Has(const QString& key);

    template <class... Arguments>
    static QString Format(const QString& key, const Arguments&... arguments) {
        return velmor::Format(Get(key), arguments...);
    }

    /// The picture "<key>_<language>" in the image folder, or none.
    static Sprite LoadImage(const QString& key);

    const QString& CurrentLanguage() const { return currentLanguage; }
    const QString& LocalizedImagePath() const { return localizedImagePath; }

    void LoadLanguage() { LoadLanguage(currentLanguage); }
    /// Nothing changes for a language that is not shipped.
    void LoadLanguage(const QString& language);
    /// Replaces the table with lines of key, tab and text.
    void LoadDictionary(QString text);

private:
    std::vector<QString> languageDataList;
    QString currentLanguage;
    QString localizedImagePath;
    QHash<QString, QString> currentDic;
};

}  // namespace velmor
