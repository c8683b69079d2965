/*
 * Runs the HTTP client and the helpers built on it against a small server inside the test, which
 * answers by path and keeps the requests it receives. The tests check both ends: what a call
 * returns, and what arrived at the server. They cover the verbs and their bodies, errors and
 * certificates, timeouts, cookies, and the message to the chat bot.
 */
#include "http_client/HTTP.h"
#include "http_client/http_helper.h"
#include "http_client/network_info.h"
#include "tests/support/files.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace support;

namespace {

// In milliseconds, for calls whose outcome must not depend on a slow machine.
constexpr int patient = 30000;

HTTP::MultiPart form_with(const QByteArray& text)
{
    QHttpPart part;
    part.setBody(text);
    auto form = HTTP::MultiPart::create(QHttpMultiPart::FormDataType);
    form->append(part);
    return form;
}

} // namespace

// The server answers with the method and the body it received, so the returned text shows both.
// The multipart bodies also contain boundary lines, so those are only searched for their text.
TEST(http, every_verb_arrives_with_its_body)
{
    http_server server;
    server.route("/", [](const http_request& request) { return http_response(request.method + ' ' + request.body); });
    const QString url = server.url("/");

    EXPECT_EQ(HTTP::remove(url, patient), HTTP::Result(true, "DELETE "));
    EXPECT_EQ(HTTP::postFormData(url, "é", "token", patient), HTTP::Result(true, "POST é"));
    EXPECT_EQ(HTTP::putForm(url, "a=1", patient), HTTP::Result(true, "PUT a=1"));
    EXPECT_EQ(HTTP::patchForm(url, "a=2", patient), HTTP::Result(true, "PATCH a=2"));
    EXPECT_TRUE(HTTP::post(QNetworkRequest(url), form_with("posted"), patient).second.contains("posted"));
    EXPECT_TRUE(HTTP::put(QNetworkRequest(url), form_with("was put"), patient).second.contains("was put"));

    EXPECT_EQ(http_helper::instance()->get(url, patient), "GET ");
    EXPECT_EQ(server.requests().last().headers["authorization"], "Bearer vqzrk");
    EXPECT_EQ(server.requests().last().headers["x-from"], "pcapp");
    EXPECT_EQ(http_helper::instance()->postText(url, "{}", patient), "POST {}");
    // get() sends the authorization header, postText() does not.
    EXPECT_FALSE(server.requests().last().headers.contains("authorization"));
    EXPECT_TRUE(is_host_reachable("127.0.0.1", QUrl(url).port(), patient));
}

TEST(http, failures_are_reported)
{
    http_server server;
    EXPECT_EQ(HTTP::get(QNetworkRequest(server.url("/missing")), patient), HTTP::Result(false, "not found"));
    EXPECT_EQ(http_helper::instance()->postText(server.url("/missing"), "", patient), "");
    EXPECT_EQ(http_helper::instance()->get("", patient), "");

    http_server untrusted(http_server::scheme::https);
    untrusted.route("/", http_response("secret"));
    const QNetworkRequest request(untrusted.url("/"));
    EXPECT_FALSE(HTTP::get(request, patient).first);
    // The same request fails before this call and succeeds after it, so the certificate alone
    // caused the failure.
    untrusted.trust_certificate();
    EXPECT_TRUE(HTTP::get(request, patient).first);
}

TEST(http, a_late_answer_changes_nothing)
{
    http_server server;
    http_response late("late");
    late.delay_ms = 1000;
    server.route("/", late);
    const QNetworkRequest request(server.url("/"));

    // Collects 0 for success and the error code for a failure; a late answer would add a second
    // entry.
    HTTP client;
    QList<int> outcomes;
    client.get(
        request, [&](auto, auto) { outcomes << 0; }, [&](auto, auto code, auto) { outcomes << code; }, 20);
    // Filled beforehand to show that a failed call empties its target.
    QByteArray target = "stale";
    EXPECT_FALSE(client.get(request, target, 20));

    QByteArray awaited;
    // A timeout of 0 sets no limit. This wait lasts as long as the server's delay, so the answers
    // to the two earlier requests have had time to arrive.
    EXPECT_TRUE(client.get(request, awaited, 0));
    EXPECT_EQ(target, "");
    EXPECT_EQ(outcomes, QList<int>{QNetworkReply::TimeoutError});
}

TEST(http, cookies_pass_to_new_clients_of_the_same_host_only)
{
    http_server server;
    http_response with_cookie;
    with_cookie.headers["Set-Cookie"] = "id=7";
    server.route("/in", with_cookie);

    // Each static call uses a client of its own, so the cookie can only pass through a store that
    // they share. The last call reaches the same server under another host name and must not carry
    // it.
    HTTP::get(QNetworkRequest(server.url("/in")), patient);
    HTTP::get(QNetworkRequest(server.url("/same")), patient);
    HTTP::get(QNetworkRequest(server.url("/other").replace("127.0.0.1", "localhost")), patient);
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests("/same")[0].headers.value("cookie"), "id=7");
    EXPECT_EQ(server.requests("/other")[0].headers.value("cookie"), "");
}

TEST(chat_bot, gets_the_time_at_the_default_path)
{
    http_server server;
    set_deployment("crash_webhook_url", server.url());
    http_helper::instance()->sendWebhookTextAsync();
    // The send returns before the request has arrived, so the test waits for the server to see it.
    ASSERT_TRUE(wait_until([&] { return !server.requests().isEmpty(); }));

    const http_request request = server.requests()[0];
    EXPECT_TRUE(request.path.startsWith("/open-apis/bot/v2/hook/3a7f"));
    // The doubled backslash matches a backslash followed by n: the line break must arrive escaped
    // inside the JSON text, not as a real one.
    const QRegularExpression message(R"("text": "current time: [-\d]{10} [:\d]{8}\\n"\s+},\s+"msg_type": "text")");
    EXPECT_TRUE(message.match(request.body).hasMatch()) << request.body.data();
}
