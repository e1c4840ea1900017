#pragma once

#include <QByteArrayView>

#include "platform/codec/JsonTree.h"

namespace velmor {

/// Reads JSON as RFC 8259 has it, in UTF-8 with an optional byte order mark, into an empty `tree`. A name that an
/// object repeats keeps its first place and takes its last value; a zero byte after the value ends the text. Raises
/// `JsonError` for anything else that is not JSON, and for lists and objects nested more than 64 deep.
void ParseJson(QByteArrayView text, JsonTree& tree);

}  // namespace velmor
