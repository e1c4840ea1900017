#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

/// Whole files. Failures are logged and reported to the caller; nothing here throws.
namespace velmor::Files {

enum class Durability {
    /// On the disk when the write returns, so that it also survives a power cut.
    Flushed,
    /// Left to the system to flush: much faster, for what can be downloaded again. After a power cut the file may be
    /// empty.
    Cached,
};

/// Whether nothing is at `path`, as opposed to something that cannot be reached or read.
bool IsMissing(const QString& path);
inline bool Exists(const QString& path) {
    return !IsMissing(path);
}

/// None when the file is missing or cannot be read; `IsMissing` tells which.
std::optional<QByteArray> Read(const QString& path);

/// Replaces the file in one step, making its folders as needed: whenever the app dies or the write fails, the file
/// holds the old bytes or the new ones. Only its owner can read it. A file that already holds `bytes` is not touched.
bool Write(const QString& path, const QByteArray& bytes, Durability durability = Durability::Flushed);

/// True when the file is gone afterwards, also if it never existed.
bool Remove(const QString& path);
/// Removes what killed writes left in a folder. A write clears its own file's, so this is for folders in which every
/// file gets a new name.
void RemoveDrafts(const QString& folder);
/// Removes a folder with all it holds; true when it is gone afterwards.
bool RemoveFolder(const QString& path);
/// Makes a folder and its parents, open to their owner only.
bool MakeFolder(const QString& path);

/// Renames a file that cannot be understood to "<path>.unreadable" (then "-2", "-3", ...), so that the next write
/// does not destroy what might still be rescued. True when `path` is free afterwards.
bool SetAside(const QString& path);

}  // namespace velmor::Files
