/*
 * Reads and writes zip archives in memory through libzip. Archive::Open checks the directory and
 * the total size without unpacking anything, and Archive::Unpack then takes out one file at a
 * time; Read does both for all the files. Write adds the entries to an archive over an empty
 * source, closes it and takes the result from that source. Sources are reference-counted, so each
 * one handed to an archive needs a second reference for its Source.
 */
#include "platform/codec/Zip.h"

#include <memory>
#include <mutex>

#include <zip.h>

namespace velmor::Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Handle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// A zip date holds the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above
// them: 33 is day 1, month 1, year 0. A fixed date keeps the output independent of the clock.
constexpr zip_uint16_t FirstOfJanuary1980 = (1 << 5) | 1;

// The source points at the bytes and neither copies nor frees them (the 0), so they must outlive
// it.
Source SourceOver(QByteArrayView bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Handle Open(const Source& source, int flags) {
    Handle archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    // The archive took over the one reference, which `source` also counts as its own.
    if (archive) zip_source_keep(source.get());
    return archive;
}

std::optional<QByteArray> Unpack(const Handle& archive, const zip_stat_t& entry) {
    const File file(zip_fopen_index(archive.get(), entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    QByteArray bytes(qsizetype(entry.size), Qt::Uninitialized);
    // An error gives -1 and an early end a smaller count; both differ from the size.
    if (zip_fread(file.get(), bytes.data(), entry.size) != bytes.size()) return std::nullopt;
    // The checksum is compared only by the read that finds the end.
    if (char beyond = 0; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

// libzip reads the entry's bytes only at zip_close, so the entry must last until then.
bool Add(const Handle& archive, const Entry& entry) {
    Source source = SourceOver(entry.bytes);
    const zip_int64_t index = zip_file_add(archive.get(), entry.name.toUtf8(), source.get(), ZIP_FL_ENC_UTF_8);
    // A failed add, as for a name already present, leaves the reference with `source`; only a
    // successful one takes it over.
    if (index < 0) return false;
    zip_source_keep(source.get());
    return zip_file_set_dostime(archive.get(), index, 0, FirstOfJanuary1980, 0) == 0 &&
           zip_set_file_compression(archive.get(), index, entry.isDeflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1) == 0;
}

QByteArray Contents(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0) return {};
    QByteArray bytes(qsizetype(status.size), Qt::Uninitialized);
    const bool whole = zip_source_read(source.get(), bytes.data(), status.size) == bytes.size();
    zip_source_close(source.get());
    return whole ? bytes : QByteArray();
}

}  // namespace

struct Archive::Reader {
    explicit Reader(Handle archive) : archive(std::move(archive)) {}

    Handle archive;
    /// The library's index of each file.
    std::vector<zip_stat_t> files;
    /// The library reads one file at a time.
    std::mutex reading;
};

Archive::Archive(std::unique_ptr<Reader> reader, QStringList names)
    : reader(std::move(reader)), names(std::move(names)) {}

// Defined here because Reader must be complete where it is deleted.
Archive::~Archive() = default;

std::unique_ptr<const Archive> Archive::Open(QByteArrayView bytes, qsizetype maxSize) {
    // The library would take no bytes at all for a new archive.
    if (bytes.isEmpty()) return nullptr;
    auto reader = std::make_unique<Reader>(velmor::Zip::Open(SourceOver(bytes), ZIP_RDONLY));
    if (!reader->archive) return nullptr;

    QStringList names;
    zip_uint64_t allowance = maxSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(reader->archive.get(), 0); ++index) {
        zip_stat_t entry;
        // Comparing before subtracting keeps the unsigned allowance from wrapping. With a limit of
        // 100, files of 60 and 50 fail at the second, as 50 > 40.
        if (zip_stat_index(reader->archive.get(), index, 0, &entry) != 0 || entry.size > allowance) return nullptr;
        allowance -= entry.size;
        const QString name = QString::fromUtf8(entry.name);
        if (name.endsWith('/')) continue;
        names << name;
        // Grows in step with `names`. After a skipped folder at index 0, the first file has place
        // 0 here but keeps index 1 in its entry.
        reader->files.push_back(entry);
    }
    return std::unique_ptr<const Archive>(new Archive(std::move(reader), std::move(names)));
}

std::optional<QByteArray> Archive::Unpack(qsizetype file) const {
    if (file < 0 || file >= names.size()) return std::nullopt;
    const std::scoped_lock lock(reader->reading);
    return velmor::Zip::Unpack(reader->archive, reader->files[size_t(file)]);
}

std::optional<std::vector<Entry>> Read(QByteArrayView bytes, qsizetype maxSize) {
    const auto archive = Archive::Open(bytes, maxSize);
    if (!archive) return std::nullopt;
    std::vector<Entry> entries;
    for (qsizetype file = 0; file < archive->Names().size(); ++file) {
        auto unpacked = archive->Unpack(file);
        if (!unpacked) return std::nullopt;
        entries.push_back({archive->Names()[file], std::move(*unpacked)});
    }
    return entries;
}

QByteArray Write(const std::vector<Entry>& entries) {
    // The library writes nothing for an archive without entries, which is just its closing record.
    if (entries.empty()) return QByteArray("PK\x05\x06").append(18, '\0');

    const Source source = SourceOver({});
    Handle archive = Open(source, ZIP_TRUNCATE);
    if (!archive) return {};
    for (const Entry& entry : entries)
        if (!Add(archive, entry)) return {};
    // zip_close frees the archive only when it succeeds, so the handle lets go first and a failure
    // discards it by hand.
    zip_t* const closing = archive.release();
    if (zip_close(closing) == 0) return Contents(source);
    zip_discard(closing);
    return {};
}

}  // namespace velmor::Zip
