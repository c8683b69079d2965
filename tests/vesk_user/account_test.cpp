// The account library against a loopback account service, through a small program that uses it as Quelmo does.
// Every run of that program is one start of Quelmo; the settings persist between runs.

#include "secret_store.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

constexpr char user_agent[] =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/36.0.1985.143 Safari/537.36";
constexpr char client_key[] = "Qw7mZr2Tk9Lp4Vx8Hn3Bc6Jd5Fs1Gy0A";

/// How the fake account service behaves; the routes copy it, so change it only through serve().
struct service_rules {
    QString email = "first.last@example.com";
    QString password = "se\"cret pass";
    QJsonValue pro = false;
    QString pwd_notice = "none";
    bool accept_password = true;
    bool accept_tokens = true;
    int user_info_status = 200;
    int user_info_delay_ms = 0;
};

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

class account : public testing::Test
{
protected:
    /// A first start on a fresh machine; rows of a table call it again.
    void SetUp() override
    {
        home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home->isValid());
        server = std::make_unique<support::http_server>();
        base = server->url();
        *tokens = 0;
        user_info_times->clear();
        log.clear();
        serve({});
    }

    /// Installs the service's routes. Tokens are handed out as "tk-1", "tk-2", ...
    void serve(const service_rules& rules)
    {
        auto issued = tokens;
        server->route("/quelmo/login", [rules, issued](const support::http_request& request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            if (!rules.accept_password || body.value("email") != rules.email ||
                body.value("password") != rules.password)
                return support::http_response(json({{"code", 401}, {"msg", "Wrong password"}}));
            const QString token = QString("tk-%1").arg(++*issued);
            return support::http_response(json({{"code", 200}, {"msg", ""}, {"data", QJsonObject{{"token", token}}}}));
        });
        auto times = user_info_times;
        auto lock = times_mutex;
        server->route("/quelmo/getUserInfo", [rules, times, lock](const support::http_request& request) {
            {
                const std::lock_guard<std::mutex> guard(*lock);
                times->push_back(QDateTime::currentMSecsSinceEpoch());
            }
            support::http_response response;
            response.delay_ms = rules.user_info_delay_ms;
            response.status = rules.user_info_status;
            if (!rules.accept_tokens || !request.headers.value("token").startsWith("tk-")) {
                response.body = json({{"code", 401}, {"msg", "Please log in again"}});
                return response;
            }
            QJsonObject data{{"id", 7},
                             {"username", "Ada"},
                             {"lastname", "Lovelace"},
                             {"email", rules.email},
                             {"package", "Yearly"},
                             {"pwd_notice", rules.pwd_notice},
                             {"token", "not-this-one"}};
            if (!rules.pro.isUndefined())
                data["pro"] = rules.pro;
            response.body = json({{"code", 200}, {"msg", ""}, {"data", data}});
            return response;
        });
    }

    /// One start of the program with these steps; answers what it printed and logged.
    QString run(const QStringList& steps, const QString& address = {})
    {
        QProcess session;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home->filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home->filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        session.setProcessEnvironment(environment);
        session.setProcessChannelMode(QProcess::MergedChannels);
        session.start(QCoreApplication::applicationDirPath() + "/account_session",
                      QStringList{address.isNull() ? base : address} + steps);
        // The test's own bus services answer while it waits.
        EXPECT_TRUE(support::wait_until([&] { return session.state() == QProcess::NotRunning; }, 90000));
        EXPECT_EQ(session.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(session.exitCode(), 0);
        const QString output = QString::fromUtf8(session.readAll());
        log += output;
        return output;
    }

    QStringList sign_in(const service_rules& rules = {}) const
    {
        return {"login", rules.email, rules.password, "until", "ok"};
    }

    QString database_path() const { return home->filePath("data/account_session/user.db"); }

    /// A setting as it lies in the file.
    QString stored(const QString& key) const
    {
        QString value;
        with_database([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.prepare("SELECT value FROM config WHERE param = ?");
            query.addBindValue(key);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        });
        return value;
    }

    void with_database(const std::function<void(QSqlDatabase&)>& use) const
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
            db.setDatabaseName(database_path());
            ASSERT_TRUE(db.open());
            use(db);
        }
        QSqlDatabase::removeDatabase("inspect");
    }

    int user_info_requests() const { return server->requests("/quelmo/getUserInfo").size(); }
    int login_requests() const { return server->requests("/quelmo/login").size(); }

    std::vector<qint64> user_info_request_times() const
    {
        const std::lock_guard<std::mutex> guard(*times_mutex);
        return *user_info_times;
    }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<support::http_server> server;
    QString base;
    QString log;
    std::shared_ptr<std::atomic<int>> tokens = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::vector<qint64>> user_info_times = std::make_shared<std::vector<qint64>>();
    std::shared_ptr<std::mutex> times_mutex = std::make_shared<std::mutex>();
};

TEST_F(account, signs_in_in_the_service_s_wire_format)
{
    struct row {
        QJsonValue pro;
        QString member_type;
    };
    for (const row& row : {row{true, "2"}, row{false, "1"}, row{QJsonValue::Undefined, "1"}}) {
        SCOPED_TRACE(row.member_type.toStdString());
        SetUp();
        service_rules rules;
        rules.pro = row.pro;
        serve(rules);
        const QString output = run(sign_in(rules));

        const QVector<support::http_request> logins = server->requests("/quelmo/login");
        ASSERT_EQ(logins.size(), 1);
        EXPECT_EQ(logins[0].method, "POST");
        EXPECT_EQ(logins[0].headers.value("content-type"), "application/json");
        const QJsonObject body{{"email", rules.email},
                               {"encryption_key", client_key},
                               {"password", rules.password},
                               {"platform", 1},
                               {"product", 2},
                               {"site", 22}};
        EXPECT_EQ(logins[0].body, QJsonDocument(body).toJson(QJsonDocument::Indented));

        const QVector<support::http_request> infos = server->requests("/quelmo/getUserInfo");
        ASSERT_EQ(infos.size(), 1);
        EXPECT_EQ(infos[0].method, "GET");
        EXPECT_EQ(infos[0].headers.value("token"), "tk-1");
        EXPECT_EQ(infos[0].headers.value("user-agent"), user_agent);
        EXPECT_TRUE(output.contains(QString("member %1 quiet").arg(row.member_type))) << output.toStdString();
        EXPECT_TRUE(output.contains("signed_in 1 token held")) << output.toStdString();
        EXPECT_EQ(stored("member_type"), row.member_type);
        EXPECT_EQ(stored("member_name"), "Ada");
        EXPECT_EQ(stored("account_email"), rules.email);
    }
}

TEST_F(account, keeps_no_secret_in_the_clear)
{
    const service_rules rules;
    run({"remember", "on"});
    run(sign_in(rules));
    ASSERT_FALSE(stored("account_token").isEmpty());
    ASSERT_FALSE(stored("member_remember_login_pwd").isEmpty());

    QFile file(database_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    for (const QByteArray& secret : {rules.password.toUtf8(), QByteArray("tk-1")}) {
        EXPECT_FALSE(content.contains(secret)) << secret.constData();
        EXPECT_FALSE(log.toUtf8().contains(secret)) << secret.constData();
    }
    EXPECT_FALSE(log.contains(client_key));
    EXPECT_EQ(file.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    with_database([&](QSqlDatabase& db) {
        QSqlQuery query("SELECT email, pwd FROM login_emails", db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), rules.email);
        EXPECT_EQ(query.value(1).toString(), "");
        EXPECT_FALSE(query.next());
    });
}

TEST_F(account, signs_in_again_at_restart)
{
    struct row {
        const char* remember;
        int fresh_logins;
        const char* sent_token;
    };
    for (const row& row : {row{"on", 1, "tk-2"}, row{"off", 0, "tk-1"}}) {
        SCOPED_TRACE(row.remember);
        SetUp();
        run({"remember", row.remember});
        run(sign_in());
        const int logins = login_requests();
        const int infos = user_info_requests();

        const QString output = run({"start", "until", "ok", "wait", "100"});
        EXPECT_EQ(login_requests() - logins, row.fresh_logins);
        const QVector<support::http_request> sent = server->requests("/quelmo/getUserInfo");
        ASSERT_EQ(sent.size(), infos + 1);
        EXPECT_EQ(sent.last().headers.value("token"), row.sent_token);
        EXPECT_TRUE(output.contains("signed_in 1")) << output.toStdString();
    }

    // Without the service the stored account stays signed in.
    server.reset();
    const QString output = run({"start", "wait", "5000"});
    EXPECT_TRUE(output.contains("member 1 upgrade")) << output.toStdString();
    EXPECT_TRUE(output.contains("signed_in 1")) << output.toStdString();
}

TEST_F(account, reads_a_token_stored_in_the_clear_and_stores_it_enciphered)
{
    run({});
    with_database([](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.prepare("INSERT INTO config (param, value) VALUES ('account_token', ?)");
        query.addBindValue("tk-earlier");
        ASSERT_TRUE(query.exec());
    });

    EXPECT_TRUE(run({"start", "until", "ok"}).contains("signed_in 1"));
    EXPECT_EQ(server->requests("/quelmo/getUserInfo").value(0).headers.value("token"), "tk-earlier");
    EXPECT_FALSE(stored("account_token").isEmpty());
    EXPECT_FALSE(stored("account_token").contains("tk-earlier"));
    EXPECT_TRUE(run({"start", "until", "ok"}).contains("signed_in 1"));
    EXPECT_EQ(server->requests("/quelmo/getUserInfo").value(1).headers.value("token"), "tk-earlier");
}

TEST_F(account, a_refusal_at_restart_signs_out)
{
    run({"remember", "on"});
    run(sign_in());
    service_rules refusing;
    refusing.accept_password = false;
    refusing.accept_tokens = false;
    serve(refusing);

    QString output = run({"start", "until", "failed", "wait", "2500"});
    EXPECT_TRUE(output.contains("member 0")) << output.toStdString();
    EXPECT_TRUE(output.endsWith("signed_in 0 token none\n")) << output.toStdString();
    EXPECT_EQ(stored("account_token"), "");
    EXPECT_EQ(stored("user_info"), "");

    server.reset();
    output = run({"start", "wait", "1500"});
    EXPECT_FALSE(output.contains("member 1")) << output.toStdString();
    EXPECT_TRUE(output.contains("signed_in 0")) << output.toStdString();
}

TEST_F(account, user_information_is_asked_for_seven_times_at_most)
{
    struct row {
        int status;
        int requests;
    };
    // 500: a failed attempt, tried again; 200 with a refusal in the envelope: an answer.
    for (const row& row : {row{500, 7}, row{200, 1}}) {
        SCOPED_TRACE(row.status);
        SetUp();
        service_rules rules;
        rules.user_info_status = row.status;
        rules.accept_tokens = false;
        serve(rules);

        const QString output = run({"token", "tk-from-window", "until", "failed", "wait", "1500"});
        EXPECT_EQ(output.count("token_login"), 1) << output.toStdString();
        const std::vector<qint64> times = user_info_request_times();
        ASSERT_EQ(int(times.size()), row.requests);
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_GE(times[i] - times[i - 1], 450);
    }
}

TEST_F(account, a_sign_out_outlasts_a_late_reply)
{
    run({"remember", "off"});
    run(sign_in());
    service_rules slow;
    slow.user_info_delay_ms = 1500;
    serve(slow);

    const QString output = run({"start", "wait", "300", "logout", "wait", "2500"});
    EXPECT_TRUE(output.endsWith("signed_in 0 token none\n")) << output.toStdString();
    for (const char* key : {"account_token", "account_email", "user_info"})
        EXPECT_EQ(stored(key), "") << key;

    const int infos = user_info_requests();
    EXPECT_TRUE(run({"start", "wait", "1000"}).contains("signed_in 0"));
    EXPECT_EQ(user_info_requests(), infos);
}

TEST_F(account, a_password_notice_stays_with_its_account)
{
    service_rules reset;
    reset.pwd_notice = "reset";
    serve(reset);
    EXPECT_TRUE(run(sign_in(reset)).contains("notice reset"));

    // At the next start the notice asks for the new password before anything else is sent.
    const int infos = user_info_requests();
    QString output = run({"start", "wait", "1000"});
    EXPECT_EQ(output.count("notice reset"), 1) << output.toStdString();
    EXPECT_EQ(user_info_requests(), infos);

    // Signed out, the next account is not asked for it.
    run({"logout"});
    service_rules other;
    other.email = "other@example.com";
    serve(other);
    output = run(sign_in(other) + QStringList{"wait", "700"});
    EXPECT_FALSE(output.contains("notice")) << output.toStdString();
    EXPECT_FALSE(run({"start", "until", "ok", "wait", "700"}).contains("notice"));
}

TEST_F(account, the_request_sender_reports_every_outcome)
{
    server->route("/created", support::http_response("made", 201));
    server->route("/missing", support::http_response("gone", 404));
    support::http_response silent;
    silent.never = true;
    server->route("/silent", silent);
    QString closed;
    {
        support::http_server gone;
        closed = gone.url();
    }

    struct row {
        QString address;
        const char* path;
        const char* reply;
        qint64 not_before_ms;
    };
    // A silent service counts as a failure once no data has moved for ten seconds, and not much before (a timer this
    // long may fire up to 5% early).
    for (const row& row : {row{base, "/created", "reply 1 200 made", 0}, row{base, "/missing", "reply 1 404 gone", 0},
                           row{base, "-", "reply 1 0 \n", 0}, row{closed, "/created", "reply 1 0 \n", 0},
                           row{base, "/silent", "reply 1 0 \n", 9500}}) {
        SCOPED_TRACE(row.path);
        QElapsedTimer clock;
        clock.start();
        const QString output = run({"get", row.path, "replies", "60000"}, row.address);
        EXPECT_TRUE(output.contains(row.reply)) << output.toStdString();
        EXPECT_GE(clock.elapsed(), row.not_before_ms);
    }
}

TEST_F(account, keeps_its_key_in_the_desktop_s_secret_store_when_it_can)
{
    // A locked store would ask the user; the key goes into a private file instead.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        SetUp();
        const secret_store store(locked);
        run({"remember", "on"});
        run(sign_in());
        EXPECT_TRUE(run({"start", "until", "ok", "wait", "100"}).contains("signed_in 1"));
        EXPECT_EQ(server->requests("/quelmo/login").size(), 2); // the second with the remembered password

        const QFileInfo key_file(home->filePath("config/Quelmo/keys/user-db.key"));
        EXPECT_EQ(store.secrets().size(), locked ? 0 : 1);
        EXPECT_EQ(key_file.exists(), locked);
        if (locked)
            EXPECT_EQ(key_file.permissions(),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        else
            EXPECT_EQ(store.secrets().value(0).size(), 32);
    }
}

} // namespace
