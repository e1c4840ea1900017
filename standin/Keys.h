#pragma once

#include <QByteArray>
#include <QString>

namespace standin {

/// The secrets that the stand-in hands to the app, all derived from one seed.
struct Keys {
    explicit Keys(const QByteArray& seed);

    QByteArray initialKey;
    QByteArray initialIV;
    QByteArray fileKey;
    QByteArray fileIV;
    QString signUpSecret;
    QString savePassword;
    QString textDetectionKey;
};

}  // namespace standin
