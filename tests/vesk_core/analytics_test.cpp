#include "tests/support/files.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"
#include "vesk_core/GAnalytics.h"

#include <QSemaphore>

#include <gtest/gtest.h>

using namespace support;

class analytics : public testing::Test
{
protected:
    static constexpr int interval_ms = 20;
    static constexpr char path[] = "/mp/collect";

    analytics()
    {
        server.trust_certificate();
        server.route(path, http_response({}, 204));
        set_deployment("analytics_url", server.url());
        client->setClientID("me");
        client->setMeasurementId("G-1");
        client->setApiSecret("key");
        client->setSendInterval(interval_ms);
    }

    /// The client is a singleton: leave it with an empty queue.
    ~analytics() override
    {
        set_deployment("analytics_url", "");
        client->enable(true);
        let_intervals_pass();
        client->enable(false);
    }

    static void let_intervals_pass() { run_events_for(15 * interval_ms); }

    bool has_received(int count)
    {
        return wait_until([&] { return server.requests().size() >= count; });
    }

    QString received_names() const
    {
        QStringList names;
        for (const http_request& request : server.requests())
            names << QJsonDocument::fromJson(request.body)["events"][0]["name"].toString();
        return names.join(' ');
    }

    http_server server{http_server::scheme::https};
    GAnalytics* const client = GAnalytics::instance();
};

TEST_F(analytics, events_wait_for_enable_and_arrive_in_order)
{
    client->sendEvent("one");
    client->sendEvent("menu", "two", "unused", "value");
    client->sendEvent("three");
    let_intervals_pass();
    EXPECT_EQ(received_names(), "");

    client->enable(true);
    ASSERT_TRUE(has_received(3));
    EXPECT_EQ(received_names(), "one two_value three");
    const auto requests = server.requests(path);
    EXPECT_EQ(requests[1].query, "measurement_id=G-1&api_secret=key");
    EXPECT_EQ(QString(requests[1].body),
              R"({"client_id":"me","events":[{"name":"two_value","params":{"category":"menu",)"
              R"("engagement_time_msec":100,"operation_system":"Linux","session_id":"me"}}],"user_id":"me"})");
    EXPECT_EQ(QString(requests[0].headers["user-agent"]), "Quelmo/1.7.1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QString(requests[i].headers["connection"]), i < 2 ? "keep-alive" : "close");
}

TEST_F(analytics, a_refused_message_comes_again_before_the_next)
{
    server.route(path, [calls = std::make_shared<int>()](const http_request&) {
        return http_response({}, ++*calls == 1 ? 500 : 204);
    });
    client->sendEvent("one");
    client->sendEvent("two");
    client->enable(true);
    ASSERT_TRUE(has_received(3));
    EXPECT_EQ(received_names(), "one one two");
}

TEST_F(analytics, switching_during_a_post_neither_doubles_it_nor_is_undone)
{
    const auto gate = std::make_shared<QSemaphore>();
    const auto arrived = std::make_shared<QAtomicInt>();
    server.route(path, [gate, arrived](const http_request&) {
        if (arrived->fetchAndAddOrdered(1) == 0)
            gate->tryAcquire(1, 30000);
        return http_response({}, 204);
    });
    client->sendEvent("one");
    client->sendEvent("two");
    client->enable(true);
    ASSERT_TRUE(wait_until([&] { return *arrived > 0; }));

    client->enable(false);
    client->enable(true);
    let_intervals_pass();
    client->enable(false);
    gate->release();
    let_intervals_pass();
    EXPECT_EQ(received_names(), "one");

    client->enable(true);
    ASSERT_TRUE(has_received(2));
    EXPECT_EQ(received_names(), "one two");
}
