#pragma once

#include "framework/loaders/ResourceManager.h"
#include "platform/core/Format.h"

namespace velmor {

/// The flame that says how busy a store is; none for a level that has no picture.
inline Sprite ExcitementIcon(int level) {
    return ResourceManager::LoadExcitementIcon(Format("Icon_Hot_{0}", level));
}

}  // namespace velmor
