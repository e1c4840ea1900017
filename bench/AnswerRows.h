#pragma once

#include "bench/Row.h"

namespace velmor::bench {

/// The rows of one large answer, from the bytes that arrive to the records that are stored: against the bare decrypt,
/// decompress and parse of the same bytes, and ten times as many rows against the rows.
std::vector<Row> AnswerRows();

}  // namespace velmor::bench
