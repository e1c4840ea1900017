/*
 * Turns an identifier into an Address and then reads or changes what it names. Plain files go
 * straight through Files; a file of entries is read whole, changed in memory and written whole
 * again. Each public function parses first and gives up when that fails. Nothing is kept between
 * calls, so each starts from what is on disk.
 */
#include "platform/device/SaveStore.h"

#include <map>

#include "platform/codec/Binary.h"
#include "platform/codec/Seal.h"
#include "platform/core/Log.h"
#include "platform/device/Folders.h"

namespace velmor::SaveStore {
namespace {

// A file of entries is one of these marks and then, sealed or plain, a count and that many pairs of tag and value.
constexpr QByteArrayView SealedMark = "VSD1";
constexpr QByteArrayView PlainMark = "VSP1";

using Entries = std::map<QString, QByteArray>;

/// An identifier taken apart.
struct Address {
    QString path;
    bool isFolder = false;
    // Set by a '?' after a file name, even with no options behind it: "file?" holds entries,
    // "file" does not.
    bool holdsEntries = false;
    std::optional<QString> tag;
    /// None when the file is not encrypted.
    std::optional<QByteArray> password;
};

std::optional<Address> Parse(const QString& identifier) {
    const QString name = identifier.section('?', 0, 0);
    const QStringList steps = name.split('/', Qt::SkipEmptyParts);
    // Empty steps are dropped beforehand, so "/a//b" means a/b inside the data folder. A null
    // character is refused because a C path string would end there.
    if (steps.isEmpty() || steps.contains("..") || steps.contains(".") || name.contains(QChar())) {
        Log::Error("A save path does not lie inside the data folder");
        return std::nullopt;
    }

    Address address;
    address.path = Folders::Data() + '/' + steps.join('/');
    address.isFolder = name.endsWith('/');
    address.holdsEntries = !address.isFolder && name != identifier;

    // The password comes last and may hold any character.
    const QString options = '&' + identifier.section('?', 1);
    // The '&' put in front lets a password be found even as the first option. From
    // "f?tag=T&encrypt=true&password=a&b" the loop sees "tag=T" and "encrypt=true", and the
    // password is "a&b".
    for (const QString& option : options.section("&password=", 0, 0).split('&')) {
        if (option.startsWith("tag=")) address.tag = option.section('=', 1);
        // A password counts only beside encrypt=true; without that the file is treated as plain.
        if (option == "encrypt=true") address.password = options.section("&password=", 1).toUtf8();
    }
    return address;
}

std::optional<Entries> Decode(const QByteArray& file, const std::optional<QByteArray>& password) try {
    const QByteArrayView mark = password ? SealedMark : PlainMark;
    // The mark must fit the way of reading: a sealed file opened without a password ends here, and
    // so does a plain one opened with a password.
    if (!file.startsWith(mark)) return std::nullopt;
    std::optional body = file.sliced(mark.size());
    if (password) body = Seal::Open(*body, *password);
    if (!body) return std::nullopt;

    Entries entries;
    BinaryReader reader(*body);
    for (int count = reader.Int32(); count > 0; --count) {
        // The tag needs a statement of its own: in an assignment the right side is evaluated
        // first, so the value would be read before its tag.
        const QString tag = reader.String();
        entries[tag] = reader.Block();
    }
    // Bytes left over mean a wrong count: with a count of 2 and three pairs stored, the third
    // stays unread and the file is rejected.
    return reader.AtEnd() ? std::optional(entries) : std::nullopt;
} catch (const BinaryError&) {
    return std::nullopt;
}

/// Empty for a missing file, none for one that cannot be read.
std::optional<Entries> ReadEntries(const Address& address) {
    if (Files::IsMissing(address.path)) return Entries();
    const auto file = Files::Read(address.path);
    return file ? Decode(*file, address.password) : std::nullopt;
}

/// The entries that a change starts from; none when an unreadable file cannot be moved out of the way.
std::optional<Entries> EntriesToChange(const Address& address) {
    if (auto entries = ReadEntries(address)) return entries;
    return Files::SetAside(address.path) ? std::optional(Entries()) : std::nullopt;
}

bool WriteEntries(const Address& address, const Entries& entries, Files::Durability durability) {
    BinaryWriter writer;
    writer.Int32(static_cast<qint32>(entries.size()));
    for (const auto& [tag, value] : entries) {
        writer.String(tag);
        writer.Block(value);
    }

    auto body = address.password ? Seal::Close(writer.Bytes(), *address.password) : writer.Bytes();
    if (!body) {
        Log::Error("Cannot encrypt {0}", address.path);
        return false;
    }
    // The mark goes in front of the sealed bytes, not into them, so Decode can check it before
    // unsealing.
    return Files::Write(address.path, body->prepend(address.password ? SealedMark : PlainMark), durability);
}

}  // namespace

bool Save(const QString& identifier, const QByteArray& value, Files::Durability durability) {
    const auto address = Parse(identifier);
    if (!address) return false;
    if (!address->holdsEntries) return Files::Write(address->path, value, durability);

    const auto before = EntriesToChange(*address);
    if (!before) return false;
    // With a tag the other entries stay: saving B to a file holding A leaves both. Without one the
    // new value replaces them all, under the empty tag where an untagged Load looks.
    Entries after = address->tag ? *before : Entries();
    after[address->tag.value_or(QString())] = value;
    // Every sealing gives other bytes, so only the entries can tell that nothing has changed.
    return after == *before || WriteEntries(*address, after, durability);
}

std::optional<QByteArray> Load(const QString& identifier) {
    const auto address = Parse(identifier);
    if (!address) return std::nullopt;
    if (!address->holdsEntries) return Files::Read(address->path);

    const auto entries = ReadEntries(*address);
    // A missing file arrives as an empty map and gives none below; only one that is there but
    // unreadable raises. The message has the path, not the identifier with its password.
    if (!entries) throw SaveDataError(Format("The save file {0} cannot be read", address->path).toStdString());
    const auto entry = entries->find(address->tag.value_or(QString()));
    return entry == entries->end() ? std::nullopt : std::optional(entry->second);
}

bool Exists(const QString& identifier) {
    const auto address = Parse(identifier);
    // Only a tag makes the file be read. Without one, being there is enough, so a damaged file
    // still exists.
    return address && (address->tag ? Load(identifier).has_value() : Files::Exists(address->path));
}

bool Delete(const QString& identifier) {
    const auto address = Parse(identifier);
    if (!address) return false;
    if (address->isFolder) return Files::RemoveFolder(address->path);
    if (!address->holdsEntries) return Files::Remove(address->path);

    // Done for an untagged delete too, so that an unreadable file is set aside before the removal.
    auto entries = EntriesToChange(*address);
    if (!entries) return false;
    if (!address->tag) return Files::Remove(address->path);
    // A tag that is not there counts as deleted and costs no write. Erasing the last entry leaves
    // a file with a count of 0.
    return entries->erase(*address->tag) == 0 || WriteEntries(*address, *entries, Files::Durability::Flushed);
}

bool SetAside(const QString& identifier) {
    const auto address = Parse(identifier);
    return address && Files::SetAside(address->path);
}

}  // namespace velmor::SaveStore
