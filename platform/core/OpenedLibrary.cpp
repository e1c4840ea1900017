#include "platform/core/OpenedLibrary.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/core/Log.h"

namespace velmor::OpenedLibrary {

QFunctionPointer Resolve(const QString& name, const char* entry, const QString& lost) {
    // The library is the process's, like the system services it reaches, so it stays loaded across restarts of the app.
    QLibrary library(QCoreApplication::applicationDirPath() + '/' + name);
    const QFunctionPointer function = library.resolve(entry);
    if (!function) Log::Defect("{0}: {1}", lost, library.errorString());
    return function;
}

}  // namespace velmor::OpenedLibrary
