#pragma once

#include <QString>

/// The libraries beside the executable that the app opens when it first needs them (velmor-media, velmor-qrcode,
/// velmor-location), so that the system libraries behind them are not loaded at every start.
namespace velmor::OpenedLibrary {

/// The function `entry` of the library `name`. Null when it cannot be had, which is a defect: it is logged with
/// `lost`, which says what the app goes without.
QFunctionPointer Resolve(const QString& name, const char* entry, const QString& lost);

/// What the library's `entry`, a function without arguments, gives; null as with `Resolve`.
template <class T>
T* Make(const QString& name, const char* entry, const QString& lost) {
    const auto make = reinterpret_cast<T* (*)()>(Resolve(name, entry, lost));
    return make ? make() : nullptr;
}

}  // namespace velmor::OpenedLibrary
