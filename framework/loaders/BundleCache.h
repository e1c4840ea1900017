#pragma once

#include "framework/loaders/AssetBundle.h"
#include "framework/loaders/AssetDatabase.h"

/// Downloaded bundles on disk, one version of each. Files are named by digests, so whatever the server calls a bundle,
/// it stays inside the cache's folder.
namespace velmor::BundleCache {

/// Null when that version is not on disk, or is damaged.
std::shared_ptr<const AssetBundle> Read(const BundleVersion& version);
/// Takes the place of every other version of the bundle.
void Write(const BundleVersion& version, const QByteArray& archive);
void Clear();

}  // namespace velmor::BundleCache
