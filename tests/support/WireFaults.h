#pragma once

#include "standin/script/Rule.h"

namespace velmor {

/// One way in which a request can go wrong.
struct WireFault {
    const char* name;
    /// False for those that only a command's answer can show.
    bool befallsDownloads;
    void (*script)(standin::Rule& rule);
};

inline constexpr WireFault WireFaults[] = {
    {"a dropped connection", true, [](standin::Rule& rule) { rule.Drop(); }},
    {"HTTP 500", true, [](standin::Rule& rule) { rule.Http(500); }},
    {"error 503", false, [](standin::Rule& rule) { rule.Fail(503); }},
    {"error 600", false, [](standin::Rule& rule) { rule.Fail(600); }},
    {"error 602", false, [](standin::Rule& rule) { rule.Fail(602); }},
    {"a timeout", true, [](standin::Rule& rule) { rule.Stall(); }},
    {"a garbled body", true, [](standin::Rule& rule) { rule.Garble(); }},
    {"a 200 without data", false, [](standin::Rule& rule) { rule.NoData(); }},
};

}  // namespace velmor
