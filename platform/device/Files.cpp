#include "platform/device/Files.h"

#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace velmor::Files {
namespace {

constexpr const char* DraftSuffix = ".part";

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

/// Logs why the last system call failed. Always false, for the caller to return.
bool Failed(const char* action, const QString& path) {
    const QString reason = qt_error_string(errno);
    Log::Error("Cannot {0} {1}: {2}", action, path, reason);
    return false;
}

bool Holds(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

bool WriteAll(int file, QByteArrayView rest) {
    while (!rest.isEmpty()) {
        const ssize_t written = ::write(file, rest.data(), rest.size());
        if (written >= 0)
            rest = rest.sliced(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool WriteNew(const QByteArray& name, const QByteArray& bytes, Durability durability) {
    const int file = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes) && (durability == Durability::Cached || ::fsync(file) == 0);
    return ::close(file) == 0 && written;
}

/// Puts the draft in the file's place. ext4 starts writing out a file that is renamed over another, its guard for
/// programs that never flush, and that costs more than the whole write. A cached file is left to the system to flush,
/// so it is swapped with the old one instead, which ext4 does not write out for, and the old one is then removed:
/// whenever the app dies, the file holds the old bytes or the new ones. A new file, one that is no plain file (a swap
/// would move a folder aside) or a file system that cannot swap gets a plain rename.
bool Replace(const QByteArray& draft, const QByteArray& path, Durability durability) {
    struct stat old{};
    if (durability == Durability::Cached && ::lstat(path, &old) == 0 && S_ISREG(old.st_mode) &&
        ::renameat2(AT_FDCWD, draft, AT_FDCWD, path, RENAME_EXCHANGE) == 0) {
        ::unlink(draft);
        return true;
    }
    return ::rename(draft, path) == 0;
}

/// A rename is on the disk only once its folder is.
void FlushFolder(const QString& path) {
    const int folder = ::open(Native(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

bool IsMissing(const QString& path) {
    struct stat status{};
    return ::lstat(Native(path), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::optional<QByteArray> Read(const QString& path) {
    if (IsMissing(path)) return std::nullopt;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFile::NoError) return bytes;
    }
    Log::Error("Cannot read {0}: {1}", path, file.errorString());
    return std::nullopt;
}

bool Write(const QString& path, const QByteArray& bytes, Durability durability) {
    if (Holds(path, bytes)) return true;
    const QString folder = QFileInfo(path).absolutePath();
    if (!MakeFolder(folder)) return false;

    // One fixed name for each file, so that what a killed app leaves behind does not pile up.
    const QByteArray draft = Native(path + DraftSuffix);
    ::unlink(draft);
    if (!WriteNew(draft, bytes, durability) || !Replace(draft, Native(path), durability)) {
        Failed("write", path);
        ::unlink(draft);
        return false;
    }
    if (durability == Durability::Flushed) FlushFolder(folder);
    return true;
}

bool Remove(const QString& path) {
    ::unlink(Native(path + DraftSuffix));
    return IsMissing(path) || ::unlink(Native(path)) == 0 || Failed("remove", path);
}

void RemoveDrafts(const QString& folder) {
    for (const QFileInfo& draft : QDir(folder).entryInfoList({QString('*') + DraftSuffix}, QDir::Files))
        ::unlink(Native(draft.filePath()));
}

bool RemoveFolder(const QString& path) {
    // To `QDir` an empty path is the working folder.
    if (path.isEmpty()) return false;
    return QDir(path).removeRecursively() || Failed("remove", path);
}

bool MakeFolder(const QString& path) {
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isDir()) return true;
    if (path.isEmpty() || !MakeFolder(folder.absolutePath())) return false;
    return ::mkdir(Native(path), S_IRWXU) == 0 || QFileInfo(path).isDir() || Failed("create", path);
}

bool SetAside(const QString& path) {
    if (IsMissing(path)) return true;
    QString aside = path + ".unreadable";
    for (int number = 2; QFileInfo::exists(aside); ++number) aside = Format("{0}.unreadable-{1}", path, number);
    if (::rename(Native(path), Native(aside)) != 0) return Failed("set aside", path);
    Log::Warning("An unreadable file is kept as {0}", aside);
    return true;
}

}  // namespace velmor::Files
