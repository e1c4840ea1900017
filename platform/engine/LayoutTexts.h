#pragma once

#include <functional>

#include <QString>

namespace velmor {

/// Where layouts get the text of a key; the app sets `AppWide<LayoutTexts>().lookUp` at start.
struct LayoutTexts {
    std::function<QString(const QString& key)> lookUp = [](const QString& key) { return key; };
};

}  // namespace velmor
