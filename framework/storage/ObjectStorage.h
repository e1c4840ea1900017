#pragma once

#include <any>
#include <map>

#include <QString>

namespace velmor {

/// Live objects by key. Store a `std::shared_ptr` where every reader is to see the writer's very object.
class IObjectStorage {
public:
    virtual ~IObjectStorage() = default;

    virtual void Write(const QString& key, std::any object) = 0;

    /// A default `T` for a missing key. Raises `std::bad_any_cast` for a value of another type.
    template <class T>
    T Read(const QString& key) const {
        const std::any* object = Find(key);
        return object ? std::any_cast<T>(*object) : T{};
    }

    virtual void Delete(const QString& key) = 0;
    virtual void Clear() = 0;
    bool Exists(const QString& key) const { return Find(key) != nullptr; }

private:
    virtual const std::any* Find(const QString& key) const = 0;
};

/// Keeps every object until it is deleted.
class MemoryObjectStorage : public IObjectStorage {
public:
    void Write(const QString& key, std::any object) override { buffer[key] = std::move(object); }
    void Delete(const QString& key) override { buffer.erase(key); }
    void Clear() override { buffer.clear(); }

private:
    const std::any* Find(const QString& key) const override {
        const auto entry = buffer.find(key);
        return entry == buffer.end() ? nullptr : &entry->second;
    }

    std::map<QString, std::any> buffer;
};

/// Keeps nothing.
class NullObjectStorage : public IObjectStorage {
public:
    void Write(const QString&, std::any) override {}
    void Delete(const QString&) override {}
    void Clear() override {}

private:
    const std::any* Find(const QString&) const override { return nullptr; }
};

}  // namespace velmor
