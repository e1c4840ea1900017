/*
 * Builds small HTML pages that carry their own style sheet. A `Page` gathers blocks in `body` in
 * the order in which its methods are called, and each method returns the page so that calls can be
 * chained. `Response` then wraps the body in the document with title, header and footer. `Bare`
 * goes around all that and makes a page meant to be read by the app, not by a person.
 */
#include "standin/pages/Page.h"

#include "standin/Addresses.h"

namespace standin {
namespace {

// The pages are sent as UTF-8 bytes, so the type has to name that encoding for the Japanese text
// to come out right.
constexpr const char* HtmlType = "text/html; charset=utf-8";

// Sizes follow the width, as the app's own canvas does, so that a page matches the screen around it in any window.
constexpr const char* Style = R"(
:root { color-scheme: dark; font-size: min(3.75vw, 24px); --accent: #FFB511 }
.id { --accent: #35D0E6 }
* { box-sizing: border-box; margin: 0 }
body { background: #0B0E17 linear-gradient(#1A2140, #0B0E17 15rem) no-repeat; color: #F2F4FA; max-width: 32rem;
       margin: auto; padding: 1.3rem .9rem; font: 1rem/1.6 "M PLUS 1", sans-serif; overflow-wrap: anywhere }
html { background: #0B0E17 }
::-webkit-scrollbar { width: .3rem }
::-webkit-scrollbar-thumb { background: #2C3550; border-radius: .2rem }
header { color: var(--accent); font-size: .8rem; font-weight: 800; letter-spacing: .22em }
header::before { content: ""; display: inline-block; width: 1.1em; height: .75em; margin-right: .7em;
                 background: var(--accent); transform: skewX(-24deg) }
h1 { font-size: 1.6rem; line-height: 1.3; margin: .7rem 0 .6rem }
h2 { font-size: 1.05rem; margin: 1.4rem 0 .5rem; color: var(--accent) }
h3 { font-size: 1rem; margin-bottom: .2rem }
.lead { margin-bottom: 1.1rem; font-size: .92rem }
.lead, small, footer, label, section p { color: #9AA3BC }
section, form, figure, .row, .alert { background: #151A28; border: 1px solid #2C3550; border-radius: .6rem;
                                      padding: .8rem .9rem; margin-bottom: .55rem }
section p { font-size: .92rem; white-space: pre-line }
.row, figcaption { display: flex; justify-content: space-between; align-items: center; gap: 1rem; font-weight: 600 }
small { font-size: .8rem; font-weight: 400; text-align: right }
a.row { color: inherit; text-decoration: none }
a.row::after { content: "›"; color: var(--accent) }
a.row:hover, a.row:active { background: #1E2538 }
figure { padding: 0; overflow: hidden }
img { display: block; width: 100%; min-height: 8rem; background: #1E2538 }
figcaption { padding: .6rem .9rem }
.alert { border-color: #FF4D5E; color: #FF8A95 }
label { display: block; font-size: .85rem; margin-bottom: .8rem }
input, button { display: block; width: 100%; min-height: 3.1rem; border-radius: .5rem; font: inherit; font-size: 1rem }
input { margin-top: .25rem; padding: 0 .8rem; color: #F2F4FA; background: #0B0E17; border: 1px solid #2C3550 }
input:focus { outline: 2px solid var(--accent) }
button { margin: 1.1rem 0 .2rem; border: 0; background: #FFB511; color: #0B0E17; font-weight: 800; cursor: pointer }
button:active { filter: brightness(.85) }
footer { margin-top: 2rem; font-size: .78rem; text-align: center }
)";

}  // namespace

Page::Page(Language language, Brand brand, QString title) : language(language), brand(brand), title(std::move(title)) {}

Page& Page::Lead(const QString& text) {
    return Add(R"(<p class="lead">%1</p>)", text);
}

Page& Page::Heading(const QString& text) {
    return Add("<h2>%1</h2>", text);
}

Page& Page::Section(const QString& heading, const QString& text) {
    return Add("<section><h3>%1</h3><p>%2</p></section>", heading, text);
}

Page& Page::Row(const QString& text, const QString& remark) {
    return Add(R"(<div class="row">%1<small>%2</small></div>)", text, remark);
}

// The placeholders run the other way round from the parameters: the address fills %1 and the text
// %2.
Page& Page::Link(const QString& text, const QString& address) {
    return Add(R"(<a class="row" href="%1">%2</a>)", address, text);
}

Page& Page::Picture(const QString& path, const QString& caption, const QString& remark) {
    // The figure stays open until the caption is in. `path` must not have a query of its own,
    // because one is appended here. Lazy loading lets a long catalogue fetch pictures as they come
    // near the view; the `min-height` in the style sheet keeps room for those still missing.
    Add(R"(<figure><img loading="lazy" alt="" src="%1?w=712">)", Addresses::Pictures + path);
    // The remark is part of the caption, so without a caption it is not shown.
    if (!caption.isEmpty()) Add("<figcaption>%1<small>%2</small></figcaption>", caption, remark);
    body += "</figure>";
    return *this;
}

Page& Page::Alert(const QString& text) {
    return Add(R"(<p class="alert" role="alert">%1</p>)", text);
}

Page& Page::Form(const QString& fields, const QString& button) {
    // `fields` is markup made by `Field` and goes in as it is. Without an action the browser posts
    // to the page's own address, query included, which `AccountPages` needs in order to see its
    // parameters again.
    body += R"(<form method="post">)" + fields;
    return Add(R"(<button id="submit">%1</button></form>)", button);
}

// Label and value are escaped, so a quotation mark typed by the user cannot end the attribute.
// `name` and `type` are not, and must be plain words from the code. All four are filled in by one
// `arg` call, so a value such as "a%2@b" is not taken for a placeholder.
QString Page::Field(const QString& name, const QString& type, const QString& label, const QString& value) {
    return QString(R"(<label>%1<input id="%2" name="%2" type="%3" value="%4" autocomplete="off" required></label>)")
        .arg(label.toHtmlEscaped(), name, type, value.toHtmlEscaped());
}

HttpResponse Page::Response(int status) const {
    // Indexed by the brand's number, so the names must stand in the order of the enumerators in
    // `Page::Brand`.
    constexpr std::array BrandNames{"VELMOR", "HARROWLINDE ID", "HARROWLINDE"};
    // One `arg` call fills every placeholder in a single pass, so a "%2" inside the body or the
    // title stays text. The title is used twice and escaped here; the body is already markup and
    // is not. The class "id" changes the accent colour, while "game" has no rule and keeps the
    // default.
    const QString html =
        QString(R"(<!doctype html><html lang="%1"><head><meta charset="utf-8">)"
                R"(<meta name="viewport" content="width=device-width,initial-scale=1"><link rel="icon" href="data:,">)"
                R"(<title>%2</title><style>%3</style></head><body class="%4"><header>%5</header>)"
                R"(<main><h1>%2</h1>%6</main><footer>%7</footer></body></html>)")
            .arg(language("ja", "en"), title.toHtmlEscaped(), Style, brand == Brand::Game ? "game" : "id",
                 BrandNames[static_cast<size_t>(brand)], body,
                 language("このページはお使いの端末で動くデモです。内容はすべて架空のものです。",
                          "A demo page served by this computer. Everything on it is invented."));
    HttpResponse response = HttpResponse::Of(HtmlType, html.toUtf8());
    response.status = status;
    return response;
}

// Text and background have the same colour, so the user sees an empty page while the app can still
// read the text. The body holds nothing else, because the app goes by how the text begins and
// ends. Escaping leaves a backslash followed by n untouched.
HttpResponse Page::Bare(const QString& text) {
    const QString html = R"(<!doctype html><html><head><meta charset="utf-8"><link rel="icon" href="data:,">)"
                         "<style>html { background: #0B0E17; color: #0B0E17 }</style></head><body>" +
                         text.toHtmlEscaped() + "</body></html>";
    return HttpResponse::Of(HtmlType, html.toUtf8());
}

}  // namespace standin
