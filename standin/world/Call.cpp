/*
 * Gives command handlers their parameters, their sender, texts, times and secrets. Lookups go to
 * the state each time, and failures leave as a Violation or a Refusal.
 */
#include "standin/world/Call.h"

#include <utility>

#include <QMessageAuthenticationCode>

namespace standin {

const Json& Call::Member(const char* name) const {
    // Tested first because at() would raise a Json exception instead.
    if (!Has(name)) throw Violation(QString("missing parameter ") + name);
    return request.at(name);
}

int Call::Integer(const char* name) const {
    const Json& value = Member(name);
    // Large unsigned numbers need their own branch: read as signed, 2^64 - 1 would become -1 and
    // seem to fit.
    const bool fits =
        value.is_number_unsigned() ? std::in_range<int>(value.get<quint64>()) : std::in_range<int>(value.get<qint64>());
    if (!fits) throw Violation(QString("parameter out of range: ") + name);
    return value.get<int>();
}

Account& Call::Me() const {
    Account* account = FindBy(state.accounts, &Account::id, accountId);
    if (!account) throw Refusal{Error::Unauthorized, {"ユーザーが見つかりません。", "The player was not found."}};
    return *account;
}

Card& Call::MyCard() const {
    if (!Me().HasCard()) throw Refusal{Error::NoCard, {"カードが登録されていません。", "No card is registered."}};
    return Me().card;
}

qint64 Call::Midnight(int days) const {
    constexpr qint64 utcOffset = 9 * hour;
    // Shifts to Japanese time, cuts to whole days and shifts back: 100000 becomes 132400, day 1,
    // and so 54000.
    return ((now + utcOffset) / day + days) * day - utcOffset;
}

QString Call::Say(const Words& words) const {
    return options.english && !words.english.isEmpty() ? words.english : words.japanese;
}

QString Call::PictureUrl(const QString& path) const {
    return path.isEmpty() ? QString() : Url(Addresses::Pictures + path);
}

QString Call::NewSecret(const char* purpose) const {
    // The new id makes each label unique, even for the same purpose.
    return Derive(options, purpose + QString::number(state.NewId()));
}

QString Derive(const WorldOptions& options, const QString& label) {
    // Keeps half of the 32-byte HMAC.
    const QByteArray digest =
        QMessageAuthenticationCode::hash(label.toUtf8(), options.nonceSecret.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(16).toHex());
}

}  // namespace standin
