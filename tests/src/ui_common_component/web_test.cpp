/*
 * Runs real pages in the embedded browser against a local HTTP server and checks what comes back
 * as signals, window states and screen pixels. The browser context is prepared while static
 * objects are initialised, created before the first test of the suite and released after the last,
 * so the tests share it, while the server is new for each test. Events arrive asynchronously, so
 * the tests wait for conditions; those that load a page allow up to 90 seconds for it.
 */
#include "platform/webview/QCefContext.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "ui_common_component/custom_wgt/base_wgt.h"
#include "ui_common_component/web/CefViewWidget.h"
#include "ui_common_component/web/miniblink.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using support::wait_until;

namespace {

// Before main() makes the application object.
const bool prepared = (QCefContext::prepare(), true);

// A suite-wide context with a server per test, so routes and recorded requests do not leak from
// one test into the next.
class WebPage : public testing::Test
{
protected:
    static void SetUpTestSuite() { context = std::make_unique<QCefContext>(); }
    static void TearDownTestSuite() { context.reset(); }

    QString serve(const QByteArray& html)
    {
        support::http_response page(html);
        // Names the charset so that the browser decodes letters such as the ä in the first test as
        // UTF-8.
        page.headers["Content-Type"] = "text/html; charset=utf-8";
        server.route("/", page);
        return server.url("/");
    }

    static inline std::unique_ptr<QCefContext> context;
    support::http_server server;
};

} // namespace

TEST_F(WebPage, TalksToTheProgramFromItsFirstScriptOn)
{
    // The script runs while the page is still being parsed, so the bridge object has to exist by
    // then. The %1 must come through as plain text and not be taken for a QString placeholder.
    const QString url = serve(R"(<title>One</title><script>CefViewClient.invokeMethod('{"key": "ä %1"}', 5)</script>)");
    CefViewWidget view(url, nullptr, 7);
    QSignalSpy calls(&view, &CefViewWidget::sWebCall);
    QSignalSpy loads(&view, &CefViewWidget::sLoadFinished);
    ASSERT_TRUE(wait_until([&] { return !calls.isEmpty() && !loads.isEmpty(); }, 90000));
    // The 7 is the number given to the view's constructor; it comes back with the call.
    EXPECT_EQ(calls[0], (QVariantList{R"({"key": "ä %1"})", 7, -1}));
    EXPECT_TRUE(loads[0][0].toBool());
    EXPECT_EQ(view.currentUrl(), url);
    EXPECT_TRUE(server.requests("/")[0].headers["user-agent"].contains("Chrome/127"));

    view.runJavascript("document.title = 'Two'");
    EXPECT_TRUE(wait_until([&] { return view.currentTitle() == "Two"; }));
}

TEST_F(WebPage, OpensItsWindowsCentredAndTakesThemAlong)
{
    auto view = std::make_unique<CefViewWidget>(
        serve(R"html(<body style="height: 2000px" onclick="window.open('/other', '', 'width=300,height=200')">)html"),
        nullptr);
    view->setGeometry(400, 300, 800, 600);
    view->show();
    QString opened;
    QObject::connect(view.get(), &CefViewWidget::sNewBrowser,
                     [&](const QString&, const QString& url) { opened = url; });
    ASSERT_TRUE(wait_until([&] { return view->isLoaded(); }, 90000));
    const QPoint centre = view->mapToGlobal(view->rect().center());
    // Clicks again every 3 seconds until the page has answered, as an early click can be lost. The
    // point lies 350 right of the centre: inside the 800 wide view, but beyond a centred popup 300
    // wide, which reaches 150 to either side.
    ASSERT_TRUE(wait_until([&] {
        support::click_at(centre + QPoint(350, 0));
        return wait_until([&] { return !opened.isEmpty(); }, 3000);
    }));
    EXPECT_EQ(opened, server.url("/other"));

    // Children are listed in the order they were added, so the last one is the newest. Being a
    // child as well as a window, the popup is destroyed with the view.
    const QPointer<QWidget> popup = view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).last();
    EXPECT_TRUE(popup->isWindow());
    EXPECT_TRUE(wait_until([&] { return (popup->geometry().center() - centre).manhattanLength() < 40; }));
    view.reset();
    EXPECT_FALSE(popup);
}

TEST_F(WebPage, AnIconThatNeverArrivesHoldsNothingUp)
{
    support::http_response silence;
    silence.never = true;
    server.route("/icon.png", silence);
    auto view = std::make_unique<CefViewWidget>();
    // Emitted by hand, as if a page had named its icon. This request is still open when the next
    // icon is asked for.
    emit view->faviconURLChanged(server.url("/icon.png"));

    QSignalSpy icons(view.get(), &CefViewWidget::sIconChanged);
    // No route exists for this address. The failure must still be reported, as a null icon,
    // without waiting for the first request.
    emit view->faviconURLChanged(server.url("/missing.png"));
    ASSERT_TRUE(wait_until([&] { return !icons.isEmpty(); }));
    EXPECT_TRUE(icons[0][0].value<QIcon>().isNull());
    // Destroying the view must also return while the silent request is pending.
    view.reset();
}

TEST_F(WebPage, ClosesTheLightDialog)
{
    miniblink dialog;
    dialog.initView(300, 200);
    dialog.show();
    // The first call passes a bare number instead of a JSON text. If it threw an error, the script
    // would end there and the closing message would never be sent.
    dialog.load(serve(R"(<script>objName_receiveData(5); objName_receiveData('{"type": "closePage"}')</script>)"));
    ASSERT_TRUE(wait_until([&] { return !dialog.isVisible(); }, 90000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(WebPage, KeepsRepaintingInsideAWindowWithAShadow)
{
    base_wgt window;
    auto* body = new QWidget(&window);
    body->setGeometry(10, 10, 300, 200);
    window.set_shadow_effect(body);
    auto* view = new CefViewWidget(serve("<body bgcolor=red>"), nullptr, body);
    view->resize(body->size());
    window.show();
    // Reads the screen and not the widget, since the test is about what really gets displayed.
    const auto shows = [&](QColor color) {
        return support::grab_screen().pixelColor(view->mapToGlobal(view->rect().center())) == color;
    };
    ASSERT_TRUE(wait_until([&] { return shows(Qt::red); }, 90000));
    // Nothing is moved or resized here, so the new colour can appear only if the view repaints on
    // its own.
    view->runJavascript("document.body.bgColor = 'blue'");
    EXPECT_TRUE(wait_until([&] { return shows(Qt::blue); }));
}
