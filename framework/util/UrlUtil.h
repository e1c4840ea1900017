#pragma once

#include <QString>

namespace velmor::UrlUtil {

/// Percent-encodes every character but the unreserved ones.
QString Escape(const QString& text);

/// Adds `key=value` to the query. Only the value is escaped.
QString AppendParam(const QString& url, const QString& key, const QString& value);

/// `path` below a base address, whether or not that ends in "/". Empty when there is no base.
QString Below(const QString& base, const QString& path = {});

}  // namespace velmor::UrlUtil
