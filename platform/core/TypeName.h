#pragma once

#include <typeinfo>

#include <QString>

namespace velmor {

/// The name of a class without its namespace, such as "TextPopup".
QString TypeName(const std::type_info& type);

}  // namespace velmor
