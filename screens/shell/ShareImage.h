#pragma once

#include <QByteArray>

namespace velmor {

/// Offers a PNG or JPEG file to the player's other apps, or tells the player that there is nothing to share.
void ShareImage(const QByteArray& bytes);

}  // namespace velmor
