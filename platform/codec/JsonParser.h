#pragma once

#include <QByteArrayView>

#include "platform/codec/JsonTree.h"

namespace velmor {

/// Reads JSON as RFC 8259 has it, in UTF-8 with an optional byte order mark, into an empty `tree`. A name that an
/// object repeats keeps its first place and takes its last value; an escaped half of a surrogate pair without its
/// other half is U+FFFD. Raises `JsonError` for anything else that is not JSON, a zero byte or other text after the
/// value among it, and for lists and objects nested more than 64 deep.
void ParseJson(QByteArrayView text, JsonTree& tree);

}  // namespace velmor
