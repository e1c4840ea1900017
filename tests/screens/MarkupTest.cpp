#include <QDirIterator>
#include <QRegularExpression>
#include <QResource>

#include "platform/device/HttpRequest.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

using standin::Json;

QByteArray Read(const QString& resource) {
    return QResource(resource).uncompressedData();
}

TEST(Markup, FromTheServerShowsAsTextAndFetchesNothing) {
    Driver app;
    const QString markup = Format("<img src=\"{0}\">", app.server.Url("/spy.png"));
    const auto expectShownAsText = [&](const QString& path) {
        app.Capture();
        // A label would fetch on its own, unknown to the app, so a later request stands for the time that takes.
        app.Await(HttpRequest::Get(app.server.Url("/later.png"), 10));
        EXPECT_EQ(app.server.Count("/spy.png"), 0);
        EXPECT_TRUE(app.Shows(markup, path));
    };

    app.server.On("GetCarList").Edit([markup](Json& data) { data["cars"][0]["name"] = markup.toStdString(); });
    app.Open("Garage");
    expectShownAsText("rows/0/nameText");

    app.server.On("GetCarList").Fail(500, markup);
    app.Open("Garage");
    expectShownAsText("TextPopup");
}

/// Qt's own text items guess at HTML. `Label` is the one place that makes such an item, and it turns that off.
TEST(Markup, NoLayoutCanShowRichText) {
    const QRegularExpression rich(R"(\b(Text|TextEdit|TextArea|T\.Label|ToolTip) *\{|textFormat|QtQuick\.Controls)");
    QStringList finds;
    for (QDirIterator layouts(":/qml/Velmor", {"*.qml"}); layouts.hasNext();) {
        for (const QString& line : QString::fromUtf8(Read(layouts.next())).split('\n').filter(rich))
            finds << layouts.fileName() + ": " + line.trimmed();
    }
    EXPECT_EQ(finds, QStringList({"Label.qml: Text {", "Label.qml: textFormat: Text.PlainText"}));
}

}  // namespace
}  // namespace velmor
