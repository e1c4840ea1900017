/*
 * Demangles a type's name and keeps what follows the last "::".
 */
#include "platform/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace velmor {

QString TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromLatin1(name.get()).section("::", -1);
}

}  // namespace velmor
