#pragma once

#include <QString>

namespace velmor {

namespace Mail {

/// Written in a body, it arrives as a line break.
inline constexpr const char* NewLine = "%0D%0A";

/// Starts a mail in the phone's mail app.
void Open(const QString& mailTo, const QString& subject, const QString& body);

}  // namespace Mail

namespace MailUtil = Mail;

}  // namespace velmor
