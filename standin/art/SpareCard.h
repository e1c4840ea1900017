#pragma once

#include <QByteArray>

namespace standin::art {

/// The back of the spare card, with its code across the middle, as a PNG file.
QByteArray DrawSpareCard();

}  // namespace standin::art
