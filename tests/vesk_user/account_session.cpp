// Runs the account library as the program would, one step after the other as the command line names them, and
// reports what it announces on standard output. The tests start it again for every start of the program.
//
//   account_session BASE_URL STEP...
//     start               the start-up sign-in
//     login EMAIL PWD     a sign-in with a password, as after a password change
//     token TOKEN         a token from a sign-in window
//     remember on|off     the "Remember password" box
//     get PATH            a GET through the request sender; "-" for an empty address
//     logout
//     wait MS
//     until ok|failed     waits, at most 30 s, for the end of a token sign-in with that outcome
//     replies MS          waits, at most MS, until every "get" so far has had its reply

#include "vesk_user/UserManager.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

QTextStream out(stdout);

void say(const QString& line)
{
    out << line << Qt::endl;
}

QString service_document(const QString& base)
{
    auto address = [&base](const char* path) { return base.isEmpty() ? QString() : base + path; };
    return QString::fromUtf8(QJsonDocument(QJsonObject{
                                               {"login_url", address("/quelmo/login")},
                                               {"token_user_info_url", address("/quelmo/getUserInfo")},
                                               {"api_arg_site", 22},
                                               {"api_arg_product", 2},
                                               {"api_arg_platform", 1},
                                           })
                                 .toJson(QJsonDocument::Compact));
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The box of the sign-in window writes this setting; it is not one of the protected ones.
void set_remember(bool on)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "session");
    db.setDatabaseName(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/user.db");
    db.open();
    QSqlQuery query(db);
    query.exec("DELETE FROM config WHERE param = 'member_remember_login'");
    query.prepare("INSERT INTO config (param, value) VALUES ('member_remember_login', ?)");
    query.addBindValue(on ? "1" : "0");
    query.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("account_session");
    QStringList steps = QApplication::arguments().mid(1);
    const QString base = steps.takeFirst();

    UserManager* user = UserManager::Instance();
    QObject::connect(user, &User::sUserInfoUpdate, [](int type, bool upgrade) {
        say(QString("member %1 %2").arg(type).arg(upgrade ? "upgrade" : "quiet"));
    });
    QString last_outcome;
    QObject::connect(user, &User::sTokenLoginSuccess, [&last_outcome](bool success) {
        last_outcome = success ? "ok" : "failed";
        say("token_login " + last_outcome);
    });
    // Only the replies to "get": the others carry tokens, which the tests look for in the output.
    QList<int> requests;
    int unanswered = 0;
    QObject::connect(user, &User::sPerformRemoteUrl,
                     [&requests, &unanswered](int id, int status, const QString& content) {
                         if (!requests.contains(id))
                             return;
                         --unanswered;
                         say(QString("reply %1 %2 %3").arg(id).arg(status).arg(content));
                     });
    QObject::connect(user, &User::sUserChangePwd, [] { say("notice reset"); });
    QObject::connect(user, &User::sUserResetPwd, [] { say("notice password"); });
    // A user who dismisses every window that the library opens, without pressing any of its buttons.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            say(QString("window %1").arg(window->metaObject()->className()));
            window->hide();
        }
    });
    dismiss.start(100);
    user->setConfig(service_document(base), "{}");
    wait(0); // The stored account is applied at the first turn of the event loop.

    while (!steps.isEmpty()) {
        const QString step = steps.takeFirst();
        if (step == "start") {
            user->tryLogin();
        } else if (step == "login") {
            const QString email = steps.takeFirst();
            user->login(email, steps.takeFirst());
        } else if (step == "token") {
            user->setUserToken(steps.takeFirst());
        } else if (step == "remember") {
            set_remember(steps.takeFirst() == "on");
        } else if (step == "get") {
            const QString path = steps.takeFirst();
            requests << user->performRemoteUrl(path == "-" ? QString() : base + path, "ignored", false, {});
            ++unanswered;
        } else if (step == "logout") {
            user->logout();
        } else if (step == "wait") {
            wait(steps.takeFirst().toInt());
        } else if (step == "replies") {
            QEventLoop loop;
            QObject::connect(user, &User::sPerformRemoteUrl, &loop, [&] {
                if (unanswered <= 0)
                    loop.quit();
            });
            QTimer::singleShot(steps.takeFirst().toInt(), &loop, &QEventLoop::quit);
            if (unanswered > 0)
                loop.exec();
        } else if (step == "until") {
            const QString outcome = steps.takeFirst();
            last_outcome.clear();
            QEventLoop loop;
            QObject::connect(user, &User::sTokenLoginSuccess, &loop, [&] {
                if (last_outcome == outcome)
                    loop.quit();
            });
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    say(QString("signed_in %1 token %2").arg(user->isLogin()).arg(user->getUserToken().isEmpty() ? "none" : "held"));
    return 0;
}
