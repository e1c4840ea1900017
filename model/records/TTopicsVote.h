#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// The banner that announces a vote.
struct TTopicsVote : DatabaseModel<TTopicsVote> {
    QString name;
    quint32 date = 0;
    QString link_url;
    QString img_url;
    /// When it is shown; never with a 0 at either end.
    quint32 start_at = 0;
    quint32 end_at = 0;
    /// Set by the app.
    bool isAlreadyRead = false;

    VELMOR_FIELDS(id, name, date, link_url, img_url, start_at, end_at, isAlreadyRead)

    /// The banner to show now.
    static std::optional<TTopicsVote> GetTopicsVote();

    bool IsStartedVote() const;
    bool IsEndedVote() const;
    bool IsValidTopicsVote() const { return IsStartedVote() && !IsEndedVote(); }
    /// Marks this banner as read, here and in the table.
    void Read();

    QString ImageUrl() const { return RecordFormat::ImageUrl(img_url, RecordFormat::BannerWidth); }
    QDateTime LocalDateTime() const { return RecordFormat::LocalTime(date); }
};

}  // namespace velmor
