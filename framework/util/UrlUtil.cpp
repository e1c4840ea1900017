/*
 * Builds addresses from parts.
 */
#include "framework/util/UrlUtil.h"

namespace velmor::UrlUtil {

QString Escape(const QString& text) {
    // Works on UTF-8 bytes, so "é" becomes "%C3%A9".
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString AppendParam(const QString& url, const QString& key, const QString& value) {
    // An address that already has a "?" is continued with "&".
    return url + (url.contains('?') ? '&' : '?') + key + '=' + Escape(value);
}

QString Below(const QString& base, const QString& path) {
    if (base.isEmpty()) return {};
    return base.endsWith('/') ? base + path : base + '/' + path;
}

}  // namespace velmor::UrlUtil
