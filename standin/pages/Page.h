#pragma once

#include "standin/http/HttpMessage.h"

namespace standin {

/// Picks one of the two wordings of a text.
struct Language {
    bool english = false;

    QString operator()(const QString& inJapanese, const QString& inEnglish) const {
        return english ? inEnglish : inJapanese;
    }
};

/// One web page in the app's colours, written from top to bottom. It loads nothing but its own pictures.
class Page {
public:
    enum class Brand { Game, Account, Maker };

    Page(Language language, Brand brand, QString title);

    /// The muted line under the title.
    Page& Lead(const QString& text);
    Page& Heading(const QString& text);
    /// A paragraph on a card, under a heading of its own.
    Page& Section(const QString& heading, const QString& text);
    /// A line of a list, with a muted remark at its end.
    Page& Row(const QString& text, const QString& remark = {});
    Page& Link(const QString& text, const QString& address);
    /// `path` comes from standin/art/Pictures.h.
    Page& Picture(const QString& path, const QString& caption = {}, const QString& remark = {});
    Page& Alert(const QString& text);
    /// A form that is posted to the page's own address. Its button has the id "submit".
    Page& Form(const QString& fields, const QString& button);

    /// An input for `Form`, whose id is its name.
    static QString Field(const QString& name, const QString& type, const QString& label, const QString& value = {});

    HttpResponse Response(int status = 200) const;
    /// A page whose body is `text` and nothing else, for the app to read.
    static HttpResponse Bare(const QString& text);

private:
    /// Appends `markup` with its %1, %2, ... replaced by the texts, escaped.
    template <class... Texts>
    Page& Add(const QString& markup, const Texts&... texts) {
        body += markup.arg(texts.toHtmlEscaped()...);
        return *this;
    }

    Language language;
    Brand brand;
    QString title;
    QString body;
};

}  // namespace standin
