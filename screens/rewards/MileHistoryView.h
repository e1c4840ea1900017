/*
 * Puts one mile record into a row of four texts, two of which carry the same number.
 */
#pragma once

#include "model/records/TMileHistory.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// One row of the mile history.
class MileHistoryView : public Component {
public:
    void Initialize(const TMileHistory& history) {
        date.SetText(history.LocalDateTime());
        name.SetText(history.title);
        // Both labels take the same miles, so a change to how they are written belongs in both
        // lines.
        mile.SetText(QString::number(history.mile));
        mileInImage.SetText(QString::number(history.mile));
    }

private:
    Text date{this, "date"};
    Text name{this, "name"};
    Text mile{this, "mile"};
    Text mileInImage{this, "mileInImage"};
};

}  // namespace velmor
