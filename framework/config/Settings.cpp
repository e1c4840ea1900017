/*
 * Turns a JSON settings file into checked settings and makes them available to the whole app. Load
 * reads the members by name, validates the result and resolves its folder and file paths. Install
 * is a separate step that passes some values to the device classes and stores the whole for
 * Current. Problems surface as SettingsError, whose message names the setting or the file but does
 * not quote a setting's value.
 */
#include "framework/config/Settings.h"

#include <algorithm>
#include <cctype>

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include "platform/core/AppWide.h"
#include "platform/core/Format.h"
#include "platform/device/Camera.h"
#include "platform/device/Folders.h"
#include "platform/device/LocationService.h"

namespace velmor {
namespace {

constexpr size_t MaxDebugAccounts = 2;

[[noreturn]] void Refuse(const QString& name, const QString& reason) {
    throw SettingsError(Format("The setting \"{0}\" {1}", name, reason).toStdString());
}

void RequirePresent(const char* name, const QString& value) {
    if (value.isEmpty()) Refuse(name, "is missing");
}

/// The forms are plain enough to be checked a character at a time: as patterns they would be compiled to machine
/// code at every start.
void RequireForm(const char* name, const QString& value, bool isOfForm, const QString& form) {
    // Presence comes first, so that an empty value is reported as missing and not as malformed.
    // The caller has worked out isOfForm by then, so that test must cope with empty text.
    RequirePresent(name, value);
    if (!isOfForm) Refuse(name, "must be " + form);
}

/// Whether every character is an ASCII letter or digit, an underscore or one of `others`.
bool IsWord(const QString& text, QStringView others = {}) {
    // isLetterOrNumber also accepts letters of other scripts, hence the ASCII bound. Empty text
    // passes, so callers need RequireForm to turn it down.
    return std::ranges::all_of(
        text, [&](QChar c) { return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'_' || others.contains(c); });
}

void RequireHex(const char* name, const QString& value, int digits) {
    // The bound has to stand before isxdigit, which is defined only for values that fit an
    // unsigned char.
    const bool isHex = value.size() == digits && std::ranges::all_of(value, [](QChar c) {
                           return c.unicode() < 0x80 && std::isxdigit(c.unicode());
                       });
    RequireForm(name, value, isHex, Format("{0} hexadecimal digits", digits));
}

void RequirePage(const char* name, const QString& value) {
    RequirePresent(name, value);
    // Strict mode makes a badly written address invalid, where the tolerant default would try to
    // repair it.
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasFragment())
        Refuse(name, "must be a whole address without a user name or fragment");

    // Every address of the settings is checked against it, so it is compiled once.
    static const QRegularExpression loopback(
        QRegularExpression::anchoredPattern(R"(localhost|::1|127(\.(25[0-5]|2[0-4]\d|1?\d?\d)){3})"));
    // The pattern is anchored, so a longer host name that merely begins with "localhost" does not
    // match. QUrl gives an IPv6 host without brackets, which is why the pattern has none.
    const bool isLoopback = loopback.match(url.host()).hasMatch();
    if (url.scheme() != "https" && !(url.scheme() == "http" && isLoopback))
        Refuse(name, "must use https, or http to a loopback host");
}

void RequireBase(const char* name, const QString& value) {
    RequirePage(name, value);
    // Paths are appended to a base, and after a question mark they would become part of the query.
    if (value.contains('?')) Refuse(name, "must not have a query");
}

void AllowBase(const char* name, const QString& value) {
    if (!value.isEmpty()) RequireBase(name, value);
}

// Takes a copy, because the placeholders are replaced in it: braces are not allowed in a strict
// address. "{z}/{x}/{y}" is checked as "0/0/0", while the setting itself keeps its placeholders.
void RequireTileAddress(const char* name, QString value) {
    RequirePresent(name, value);
    for (const char* placeholder : {"{z}", "{x}", "{y}"}) {
        if (!value.contains(placeholder)) Refuse(name, "must contain {z}, {x} and {y}");
        value.replace(placeholder, "0");
    }
    RequirePage(name, value);
}

/// Reads member by member, so that a value of the wrong kind can be named.
Settings Read(const QByteArray& text) {
    // A JsonError raised outside the inner try, as for text that is not JSON, passes on to Load,
    // which reports the whole file.
    const JsonDocument document(text);
    const JsonValue root = document.Root();
    const auto names = Json::detail::NamesOf<Settings>();

    Settings settings;
    const auto fields = settings.Fields();
    for (size_t member = 0; member < root.MemberCount(); ++member) {
        const std::string_view name = root.MemberName(member);
        const QString shownName = QString::fromUtf8(QByteArrayView(name));
        const auto known = std::ranges::find(names, name);
        // Refusing unknown names brings a misspelt optional setting to light, which would
        // otherwise just keep its default.
        if (known == names.end()) Refuse(shownName, "is not known");
        try {
            // Names and fields come in the same order, so the position of the name found picks the
            // field: the third name belongs to fields[2]. Members absent from the file keep their
            // defaults, and Validate decides whether that is acceptable.
            const auto& field = fields[known - names.begin()];
            field.read(root.MemberValue(member), field.value);
        } catch (const JsonError&) {
            Refuse(shownName, "has a value of the wrong kind");
        }
    }
    return settings;
}

}  // namespace

void Settings::Validate() const {
    RequireForm("environment", environment, QStringList{"Development", "Production", "Test"}.contains(environment),
                "Development, Production or Test");
    // Optional: an empty language is accepted, but any other value has to be one of the two.
    if (!language.isEmpty())
        RequireForm("language", language, language == "Japanese" || language == "English", "Japanese or English");
    if (debugAccounts.size() > MaxDebugAccounts) Refuse("debugAccounts", "must hold at most two accounts");
    // The list may be empty, but an empty entry in it is refused as missing.
    for (const QString& account : debugAccounts) RequireHex("debugAccounts", account, 32);

    RequireBase("apiServer", apiServer);
    // Looks at the parsed path and accepts one closing slash, which BaseConfig::ApiServer removes.
    if (const QString path = QUrl(apiServer).path(); !path.endsWith("/api") && !path.endsWith("/api/"))
        Refuse("apiServer", "must end in /api");
    RequireBase("assetServer", assetServer);
    AllowBase("imageServer", imageServer);
    RequireBase("officialSite", officialSite);
    RequireBase("accountSite", accountSite);
    RequireBase("accountSignUpServer", accountSignUpServer);
    RequireBase("accountLoginServer", accountLoginServer);
    AllowBase("stagingSignUpServer", stagingSignUpServer);
    AllowBase("stagingLoginServer", stagingLoginServer);
    RequireBase("corporateSite", corporateSite);
    RequirePage("legalNoticePage", legalNoticePage);
    RequirePage("faqPage", faqPage);
    RequirePage("contactPage", contactPage);
    RequireBase("textDetectionServer", textDetectionServer);
    RequireTileAddress("mapTiles", mapTiles);

    RequireHex("initialKey", initialKey, 32);
    RequireHex("initialIV", initialIV, 32);
    RequireHex("signUpSecret", signUpSecret, 64);
    RequireHex("fileKey", fileKey, 32);
    RequireHex("fileIV", fileIV, 32);
    RequireForm("savePassword", savePassword, savePassword.size() >= 16 && IsWord(savePassword),
                "16 or more letters, digits and underscores");
    RequireForm("textDetectionKey", textDetectionKey, IsWord(textDetectionKey, u"-"),
                "letters, digits, underscores and hyphens");
    RequirePresent("accountScope", accountScope);

    // Coordinates start as NaN, and every comparison with NaN is false. Negating the "within
    // range" test therefore also refuses a position that lacks one of them; testing for "greater
    // than 90" would let it through.
    if (fixedPosition && !(std::abs(fixedPosition->latitude) <= 90 && std::abs(fixedPosition->longitude) <= 180))
        Refuse("fixedPosition", "must have a latitude and a longitude in degrees");
}

Settings Settings::Load(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw SettingsError(Format("Cannot read the settings file {0}: {1}", file, source.errorString()).toStdString());

    Settings settings;
    try {
        // Only JsonError is caught, so a SettingsError from Read reaches the caller with the name
        // of the setting intact.
        settings = Read(source.readAll());
    } catch (const JsonError&) {
        throw SettingsError(Format("The settings file {0} is not a JSON object", file).toStdString());
    }
    settings.Validate();

    // Relative paths start at the settings file's folder, not the working directory: "../data" in
    // a file under "app/conf" means "app/data". Absolute paths keep their place, and empty ones
    // are skipped, since they would otherwise turn into the folder itself.
    const QDir folder = QFileInfo(file).absoluteDir();
    for (QString* path :
         {&settings.dataFolder, &settings.cacheFolder, &settings.picturesFolder, &settings.cameraPicture})
        if (!path->isEmpty()) *path = QDir::cleanPath(folder.absoluteFilePath(*path));
    return settings;
}

void Settings::Install(Settings settings) {
    Folders::Set(settings.dataFolder, settings.cacheFolder, settings.picturesFolder);
    const auto& position = settings.fixedPosition;
    LocationService::SetFixedPosition(position ? std::optional(LatLng{position->latitude, position->longitude})
                                               : std::nullopt);
    Camera::SetPictureFile(settings.cameraPicture);
    // Has to be last: the move empties settings, and position above refers into it.
    AppWide<Settings>() = std::move(settings);
}

const Settings& Settings::Current() {
    return AppWide<Settings>();
}

}  // namespace velmor
