#pragma once

#include <stdexcept>

#include <QString>

namespace standin {

/// A request that no correct app would send. It is answered with HTTP 400 and noted in the request log.
class Violation : public std::runtime_error {
public:
    explicit Violation(const QString& what) : std::runtime_error(what.toStdString()) {}

    /// Raises `what` unless `condition` holds.
    static void Unless(bool condition, const QString& what) {
        if (!condition) throw Violation(what);
    }
};

}  // namespace standin
