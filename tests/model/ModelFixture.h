/*
 * Starts each model test from a sandbox with test settings and a fixed clock, and offers helpers
 * that give a row its id or pull one field out of a list.
 */
#pragma once

#include "tests/support/Sandbox.h"
#include "tests/support/TestSettings.h"

namespace velmor {

/// A phone with empty storage, in English, at noon of 15 March 2024 in Japan.
class ModelFixture : public testing::Test, public Sandbox {
protected:
    // These constants are in seconds.
    static constexpr int Minute = 60;
    static constexpr int Hour = 60 * Minute;
    static constexpr int Day = 24 * Hour;
    // 03:00 UTC, which is 12:00 in Japan.
    static constexpr int Noon = 1'710'471'600;

    ModelFixture() {
        InstallTestSettings(*this);
        SetPhoneTime(Noon);
    }

    void SetPhoneTime(qint64 unixTime) { SetNow(QDateTime::fromSecsSinceEpoch(unixTime, Qt::UTC)); }

    template <class T>
    static T WithId(quint64 id, T row = {}) {
        row.id = id;
        return row;
    }

    /// One field of every element.
    template <class T, class Field>
    static auto Column(const std::vector<T>& rows, Field field) {
        // The decay removes the reference that a member pointer yields, since a vector cannot hold
        // references.
        std::vector<std::decay_t<std::invoke_result_t<Field, const T&>>> values;
        for (const T& row : rows) values.push_back(std::invoke(field, row));
        return values;
    }

    template <class T>
    static std::vector<quint64> Ids(const std::vector<T>& rows) {
        return Column(rows, &T::id);
    }
};

}  // namespace velmor
