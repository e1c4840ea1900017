#pragma once

#include <QString>

#include "platform/engine/Routine.h"

/// The text-detection service. Its address holds the key and its answer an access code, so neither is logged.
namespace velmor::ImageToCloudVisionApi {

/// The digits of the text in a JPEG picture, joined; empty when it shows none. Nothing without a readable answer.
Task<std::optional<QString>> GetVisionFromImages(QByteArray jpeg);

}  // namespace velmor::ImageToCloudVisionApi
