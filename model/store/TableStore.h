#pragma once

#include <memory>
#include <typeinfo>

#include <QByteArray>
#include <QString>

namespace velmor {

/// The stored document of one table, apart from the type of its rows.
class StoredTable {
public:
    explicit StoredTable(const std::type_info& rowType);
    virtual ~StoredTable() = default;

    /// Reads the document unless that has been done. One that cannot be read is logged and dropped.
    void Load();
    /// Writes the rows. A failure is logged, and the rows in memory stay.
    void Save();
    /// Makes the table absent, in memory and on disk.
    void Clear();
    /// Forgets the rows in memory; the next `Load` reads them again.
    void Unload();

    qint64 Timestamp() const;
    void SetTimestamp(qint64 timestamp);

    /// The row type's name: the table's key in the version table.
    const QString ModelName;
    /// The digest of the row type's full name: the key of the table's document.
    const QString DBkey;

private:
    /// Raises `JsonError`.
    virtual void Parse(const QByteArray& document) = 0;
    virtual QByteArray Serialize() const = 0;
    virtual void DropRows() = 0;

    bool isLoaded = false;
};

/// The tables of this run, over the encrypted file cache "__Data". Records reach it through `DatabaseModel`.
namespace TableStore {

/// The table of a row type, made on first use. It keeps its address for the rest of the run.
StoredTable& Table(const std::type_info& rowType, std::unique_ptr<StoredTable> (*make)());

void DeleteAll();

qint64 MasterTimestamp();
void RaiseMasterTimestamp(qint64 timestamp);

}  // namespace TableStore

}  // namespace velmor
