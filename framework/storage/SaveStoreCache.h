#pragma once

#include "framework/storage/IDataCache.h"
#include "framework/storage/SaveManager.h"

namespace velmor {

/// A data cache in the save-data store, one file for each key. Entries never expire and are protected as all saves are.
class SaveStoreCache : public IDataCache {
public:
    explicit SaveStoreCache(QString directoryName) : directoryName(std::move(directoryName)) {}

    bool Exists(const QString& key) override { return SaveManager::Exists(key, GenerateFileName(key)); }
    std::optional<QByteArray> GetBytes(const QString& key) override {
        return SaveManager::TryLoad<QByteArray>(key, GenerateFileName(key));
    }
    void Delete(const QString& key) override { SaveManager::Delete(key, GenerateFileName(key)); }
    void Clear() override { SaveManager::DeleteDirectory(directoryName); }

private:
    bool Store(const QByteArray& bytes, const QString& key, int /*lifetime*/, bool /*encryption*/) override {
        return SaveManager::Save(bytes, key, GenerateFileName(key));
    }
    QString GenerateFileName(const QString& key) const { return directoryName + '/' + key; }

    QString directoryName;
};

}  // namespace velmor
