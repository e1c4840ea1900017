#pragma once

#include "platform/codec/Json.h"
#include "platform/core/Resources.h"

namespace velmor {

/// What a build service may say about the build, in the resource "Settings/BuildManifest".
struct BuildManifest {
    QString scmCommitId;
    QString scmBranch;
    QString buildNumber;
    QString buildStartTime;
    QString projectId;
    QString bundleId;
    QString engineVersion;
    QString buildTargetName;
    VELMOR_FIELDS(scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId, engineVersion,
                  buildTargetName)

    /// None when the build has no manifest.
    static std::optional<BuildManifest> Load() {
        const auto text = Resources::LoadBytes("Settings/BuildManifest");
        if (!text) return {};
        BuildManifest manifest;
        Json::Read(JsonDocument(*text).Root(), manifest);
        return manifest;
    }
};

}  // namespace velmor
