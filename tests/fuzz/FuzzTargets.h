#pragma once

#include <map>
#include <utility>

#include <QByteArray>
#include <QStringList>

/// One entry point for each reader of outside bytes. A target needs installed settings and may change anything in the
/// app's folders. Whatever it raises, and any defect in the log, is a finding.
namespace velmor::Fuzz {

using Target = void (*)(const QByteArray& input);

const std::map<QString, Target>& Targets();
/// The files of a target's seeds, and of the inputs that once made it fail.
QStringList CasesOf(const QString& target);

/// Header lines, an empty line and a body, which is tried as it is and as what the cipher yields.
void Answer(const QByteArray& input);
/// A command's name on the first line, then the decoded answer, which goes through the command's handler.
void AnswerText(const QByteArray& input);
/// JSON text, which a document must read as nlohmann's ordered reading does: the same texts refused, the same values,
/// the members in the same order.
void JsonText(const QByteArray& input);
/// The index of the table store's cache.
void CacheTable(const QByteArray& input);
/// The preferences file, tried as it is and as what passes the authentication.
void SaveFile(const QByteArray& input);
/// The document of the player's state inside that file.
void PlayerState(const QByteArray& input);
/// A row type's name on the first line, then the stored document of its table.
void TableDocument(const QByteArray& input);

/// Raises unless the property holds.
void Require(bool condition, const char* property);
/// What stands before the first `separator`, and what follows it.
std::pair<QByteArray, QByteArray> Split(const QByteArray& input, QByteArrayView separator);

}  // namespace velmor::Fuzz
