/*
 * Serves web pages to tests by fetching them over HTTP and picking their markup apart with regular
 * expressions. A page appends the answer of each fetch to its history, and the last entry there
 * supplies its address, body and status. Following a link or submitting a form finds the element
 * in the newest page's body and opens the resulting address on that same page. The page reports to
 * its owner through `started`, then `finished` or `failed`. Clearing cookies or the cache is
 * counted and also passed on to the real browser, which is made on first use.
 */
#include "tests/support/FakeWebView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include "platform/device/HttpRequest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Widget.h"

namespace velmor {
namespace {

constexpr double TimeoutSeconds = 60;

constexpr const char* SheetLayout = R"(
    import QtQuick
    Rectangle {
        property alias text: words.text
        anchors.fill: parent
        Text {
            id: words
            anchors { fill: parent; margins: 24 }
            font { family: "M PLUS 1"; pixelSize: 28 }
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    })";

QRegularExpression Pattern(const QString& pattern) {
    return QRegularExpression(
        pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

QString PlainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

/// As much of an HTML element as the pages under test need: attributes are quoted, and like elements do not nest.
struct Element {
    QString attributes;
    QString inside;

    // A missing attribute gives the same empty string as an empty one. The leading `\s` keeps
    // `name` from matching inside `data-name`, and `\1` demands the quote that opened the value,
    // so value="it's" is read whole.
    QString operator[](const QString& name) const {
        return PlainText(Pattern("\\s" + name + "=([\"'])(.*?)\\1").match(attributes).captured(2));
    }
};

std::vector<Element> Elements(const QString& html, const QString& tag) {
    // An input has no closing tag, so its match ends at the '>' and `inside` stays empty.
    const QString rest = tag == "input" ? "" : "(.*?)</" + tag + '>';
    std::vector<Element> found;
    // After the tag name only whitespace or '>' may follow, so a search for "a" does not find
    // `<article>`.
    for (const auto& match : Pattern('<' + tag + "(\\s[^>]*)?>" + rest).globalMatch(html))
        found.push_back({match.captured(1), match.captured(2)});
    return found;
}

/// The form's first button whose caption holds `caption`.
std::optional<Element> FindButton(const Element& form, const QString& caption) {
    // Buttons are tried before inputs, whatever their order in the form. An empty caption is
    // contained in every text and so picks the first button.
    for (const auto& button : Elements(form.inside, "button"))
        if (PlainText(button.inside).contains(caption)) return button;
    for (const auto& input : Elements(form.inside, "input"))
        if (input["type"] == "submit" && input["value"].contains(caption)) return input;
    return std::nullopt;
}

/// What a browser sends for a form that the player has not touched.
std::map<QString, QString> OwnValues(const Element& form) {
    std::map<QString, QString> values;
    for (const auto& input : Elements(form.inside, "input")) {
        const bool isChoice = input["type"] == "radio" || input["type"] == "checkbox";
        // Submit inputs stay out here, because only the pressed one is sent and `Submit` adds it.
        if (input["type"] != "submit" && (!isChoice || input.attributes.contains("checked")))
            values[input["name"]] = input["value"];
    }
    return values;
}

QByteArray Encode(const std::map<QString, QString>& values) {
    QByteArrayList pairs;
    // The map sorts the pairs by name: b = "x y" and a = "1&2" become `a=1%262&b=x%20y`. Skipping
    // empty names also drops a pressed button that has no name.
    for (const auto& [name, value] : values)
        if (!name.isEmpty()) pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

}  // namespace

class FakeWebView::Page : public WebPage {
public:
    void Load(const QString& url, const QString& agent) override {
        // Kept for the page's later fetches too, since links and forms call `Open` without an
        // agent.
        userAgent = agent;
        Open(QUrl(url));
    }

    // The last entry is the page that shows, so going back takes a second one beneath it.
    bool CanGoBack() const override { return history.size() > 1; }

    void GoBack() override {
        // The earlier answer is shown again from memory without a new request, and its outcome is
        // reported once more. There must be an entry left for `Arrive` to read, so check
        // `CanGoBack` first.
        history.pop_back();
        Arrive();
    }

    Task<QString> Evaluate(QString script) override {
        EXPECT_EQ(script.toStdString(), "document.body.innerHTML") << "Other scripts need the real browser";
        // The body is read after the wait, so a page that arrives during that frame is the one
        // returned.
        co_await NextFrame();
        co_return Body();
    }

    void ShowIn(const Widget& view) {
        QQmlComponent layout(qmlEngine(view.Item()));
        layout.setData(SheetLayout, {});
        sheet = qobject_cast<QQuickItem*>(layout.create());
        // The QObject parent owns the sheet, while the parent item places it on screen and is what
        // `anchors.fill: parent` refers to.
        sheet->setParent(view.Item());
        sheet->setParentItem(view.Item());
    }

    /// Posts `form` when there is one.
    void Open(const QUrl& url, const std::optional<QByteArray>& form = {}) {
        // Without this, an earlier fetch could still add its answer to the history after the new
        // one.
        fetching.Stop();
        // A relative link resolves against the current page: "item?id=3" on /shop/list leads to
        // /shop/item?id=3. An absolute address stays as it is.
        fetching = Run(Fetch(QUrl(Url()).resolved(url).toString(QUrl::FullyEncoded), form));
    }

    QString Url() const { return history.empty() ? QString() : history.back().url; }

    /// The browser hands the request over in a frame of its own.
    void CloseFromScript() {
        Run([this]() -> Routine {
            co_await NextFrame();
            closeRequested();
        });
    }

    QString Body() const {
        const QString html = history.empty() ? QString() : QString::fromUtf8(history.back().body);
        // An answer without a body element counts as a body as a whole.
        const auto bodies = Elements(html, "body");
        return bodies.empty() ? html : bodies.front().inside;
    }

private:
    Routine Fetch(QString url, std::optional<QByteArray> form) {
        std::vector<HttpHeader> headers;
        if (!userAgent.isEmpty()) headers.push_back({"User-Agent", userAgent.toUtf8()});
        if (form) headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
        started(url);
        const HttpResponse response = co_await (form ? HttpRequest::Post(url, *form, TimeoutSeconds, headers)
                                                     : HttpRequest::Get(url, TimeoutSeconds, headers));
        // A network error leaves the history alone, so the previous page keeps showing. An HTTP
        // error such as 404 does become a page, and `Arrive` then reports it as failed.
        if (response.IsNetworkError()) {
            statusCode = 0;
            co_return failed(response.networkError);
        }
        history.push_back(response);
        Arrive();
    }

    // Needs a history that is not empty. The text and status are set before the outcome is
    // reported, so that a handler sees those of the new page.
    void Arrive() {
        sheet->setProperty("text", PlainText(Body()));
        statusCode = history.back().status;
        history.back().IsSuccess() ? finished(Url()) : failed("HTTP " + QString::number(history.back().status));
    }

    void OnDestroy() override { delete sheet; }

    QString userAgent;
    std::vector<HttpResponse> history;
    RoutineHandle fetching;
    // A QPointer turns null when the view deletes the sheet first, and the delete in `OnDestroy`
    // then does nothing.
    QPointer<QQuickItem> sheet;
};

bool FakeWebView::IsShown() const {
    // `Url()` is also empty when there is no page, which keeps the null from `Newest()` from being
    // used.
    return !Url().isEmpty() && Newest()->IsActive();
}

QString FakeWebView::Url() const {
    return Newest() ? Newest()->Url() : QString();
}

QString FakeWebView::Text() const {
    return Newest() ? PlainText(Newest()->Body()) : QString();
}

void FakeWebView::FollowLink(const QString& text) {
    ASSERT_TRUE(IsShown()) << "No web page shows";
    for (const auto& link : Elements(Newest()->Body(), "a"))
        if (PlainText(link.inside).contains(text)) return Newest()->Open(QUrl(link["href"]));
    FAIL() << "The page has no link " << text.toStdString();
}

void FakeWebView::Submit(const std::map<QString, QString>& fields, const QString& button) {
    ASSERT_TRUE(IsShown()) << "No web page shows";
    for (const auto& form : Elements(Newest()->Body(), "form")) {
        const auto pressed = FindButton(form, button);
        // Without a `button` the first form is taken, even if it has no button at all.
        if (!pressed && !button.isEmpty()) continue;

        auto values = OwnValues(form);
        if (pressed) values[(*pressed)["name"]] = (*pressed)["value"];
        for (const auto& [name, value] : fields) {
            // An unknown field fails the test but is still sent, as EXPECT does not return.
            EXPECT_TRUE(form.inside.contains(Pattern("name=[\"']" + QRegularExpression::escape(name) + "[\"']")))
                << "The form has no field " << name.toStdString();
            values[name] = value;
        }

        // A form without an action gives an empty address, which `Open` resolves to the current
        // page.
        QUrl action(form["action"]);
        if (form["method"].toLower() == "post") return Newest()->Open(action, Encode(values));
        // Any method but post ends here, a missing one included. The values replace a query that
        // the action already had.
        action.setQuery(QString::fromLatin1(Encode(values)));
        return Newest()->Open(action);
    }
    FAIL() << "The page has no form with a button " << button.toStdString();
}

void FakeWebView::ClosePage() {
    ASSERT_TRUE(Newest()) << "No web page is open";
    Newest()->CloseFromScript();
}

WebPage& FakeWebView::OpenPage(Component& host) {
    // A page of the real browser is not a `Page`, so `Newest()` does not find it.
    if (useRealBrowser) return RealBrowser().OpenPage(host);
    auto& page = host.Add<Page>();
    page.ShowIn(host.Root());
    return page;
}

void FakeWebView::ClearCookies() {
    ++cookieClearings;
    RealBrowser().ClearCookies();
}

void FakeWebView::CleanCache() {
    ++cacheCleanings;
    RealBrowser().CleanCache();
}

WebBrowser& FakeWebView::RealBrowser() {
    if (!realBrowser) realBrowser = MakeDesktop();
    return *realBrowser;
}

FakeWebView::Page* FakeWebView::Newest() {
    return Engine::Instance().Find<Page>();
}

}  // namespace velmor
