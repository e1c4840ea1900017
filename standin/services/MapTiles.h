#pragma once

#include "standin/http/HttpMessage.h"

namespace standin {

/// The tile "{z}/{x}/{y}.png" of an invented city at night that covers the whole globe.
HttpResponse ServeMapTile(const QString& path);

}  // namespace standin
