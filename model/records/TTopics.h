#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// The categories of news; `All` is only ever asked for.
enum class TopicsType { Update, News, Future, MaintenanceAndBug, All = 999 };

/// A piece of news.
struct TTopics : DatabaseModel<TTopics> {
    quint32 publish_at = 0;
    QString title;
    quint32 date = 0;
    TopicsType type = TopicsType::Update;
    QString category;
    QString content;
    QString link_url;
    QString img_url;
    /// When it is shown; 0 leaves that end open.
    quint32 start_at = 0;
    quint32 end_at = 0;
    /// Set by the app.
    bool isAlreadyRead = false;

    VELMOR_FIELDS(id, publish_at, title, date, type, category, content, link_url, img_url, start_at, end_at,
                  isAlreadyRead)

    /// The stored topics of that type that are to be shown now.
    static std::vector<TTopics> FindAllByType(TopicsType type);

    bool IsValidTopics() const;
    /// Marks this topic as read, here and in the table.
    void Read();

    QString ImageUrl() const { return RecordFormat::ImageUrl(img_url, RecordFormat::BannerWidth); }
    QDateTime LocalDateTime() const { return RecordFormat::LocalTime(date); }
    /// The text with real line breaks.
    QString Content() const;
};

}  // namespace velmor
