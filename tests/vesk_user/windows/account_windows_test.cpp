/*
 * Drives the account windows through UserManager against a local HTTP server, and checks what the
 * user sees, which requests go out and what is logged. The sign-in window runs modally, so a test
 * first queues its steps with when_shown and then calls showLoginDlg; the steps run inside that
 * call, which returns once the windows have closed. The fixture points the manager at the server's
 * routes, where a token is "tok-" plus the address, and collects the texts of the result boxes.
 * The manager is one shared instance, so the fixture signs out when a test ends.
 */
#include "tests/support/http_server.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "vesk_user/UserManager.h"
#include "vesk_widgets/ScreenFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace support;

namespace {

// Matches by class name, so the windows' own headers are not needed. Hidden windows are passed
// over, because a closed one may still exist for a while; the result is null if none is up.
QWidget* window_of(const char* class_name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits(class_name) && window->isVisible())
            return window;
    }
    return nullptr;
}

// Searches the whole tree under the window by object name. A missing name is reported as a
// failure, but the null pointer is still returned, so callers must name widgets that exist.
template <typename T = QWidget>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString text_of(QWidget* window, const char* label)
{
    return child<QLabel>(window, label)->text();
}

/// Types into a field, or into the editor of a drop-down.
void type_into(QWidget* window, const char* field, const QString& text)
{
    // Looked up without an expectation, since a plain field is not a combo box. Real key events
    // are sent because setText would not emit textEdited. An empty text sends no keys and so just
    // leaves the field cleared.
    auto* box = window->findChild<QComboBox*>(field);
    QLineEdit* edit = box ? box->lineEdit() : child<QLineEdit>(window, field);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
}

// click() does nothing on a disabled button, so a step that depends on the press then fails at its
// next expectation.
void press(QWidget* window, const char* button)
{
    child<QPushButton>(window, button)->click();
}

/// Where a widget's ink lies in its window: a label's laid-out text, or the whole of any other widget.
QRect ink_of(QWidget* window, const char* name)
{
    QWidget* widget = child(window, name);
    QRect ink = widget->rect();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // The text is laid out again with the label's own alignment and wrapping, so the empty
        // part of a label that is larger than its text does not count as ink.
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        ink = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    }
    return ink.translated(widget->mapTo(window, {}));
}

/// The blank rows between two widgets' ink.
int room_between(QWidget* window, const char* upper, const char* lower)
{
    // bottom() is the last row inside a rectangle. With ink ending at row 19 and the next starting
    // at row 25, 25 - 19 - 1 = 5 rows are blank. Overlapping ink gives a negative number.
    return ink_of(window, lower).top() - ink_of(window, upper).bottom() - 1;
}

/// The blank rows under a widget's ink, down to the edge of the form that holds it.
int room_under(QWidget* window, const char* name)
{
    const QWidget* form = child(window, name)->parentWidget();
    // The mapped height is the first row past the form. In a form of 100 rows at the top of the
    // window, ink ending at row 89 leaves 100 - 89 - 1 = 10 rows.
    return form->mapTo(window, QPoint(0, form->height())).y() - ink_of(window, name).bottom() - 1;
}

// The account windows are laid out alike: a heading has room under it, and a form ends soon after its last line.
constexpr int heading_room = 20;
// The heading room is a minimum and this is a maximum, both in pixels.
constexpr int closing_room = 50;

// A body that is not a JSON object gives an empty object, whose values then fail the comparisons
// instead of stopping the test.
QJsonObject json(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

/// The value of a setting in user.db, as it is stored.
QString stored_setting(const QString& key)
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/user.db";
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare("SELECT value FROM config WHERE key = ?");
            query.addBindValue(key);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("peek");
    return value;
}

const QString network_error = "Network error. Please try again.";

/// Everything the library writes to the debug output while a test runs.
QStringList debug_output;
QtMessageHandler earlier_handler = nullptr;

// Records the message and passes it on, so it still appears where it did before. The fixture must
// have stored the earlier handler by then.
void keep_message(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    debug_output << message;
    earlier_handler(type, context, message);
}

class account_windows : public testing::Test
{
protected:
    // The handler goes in before setConfig, so that what the library logs while being configured
    // is checked as well. The site, product and platform numbers given here are the ones the tests
    // look for in the request bodies.
    account_windows()
    {
        debug_output.clear();
        earlier_handler = qInstallMessageHandler(keep_message);
        const QJsonObject api{{"login_url", server.url("/quelmo/login")},
                              {"register_url", server.url("/quelmo/register")},
                              {"check_email_url", server.url("/quelmo/checkEmail")},
                              {"forget_password_email_url", server.url("/quelmo/password/email")},
                              {"reset_password_url", server.url("/quelmo/password/reset")},
                              {"default_set_password_url", server.url("/quelmo/setPassword")},
                              {"token_user_info_url", server.url("/quelmo/getUserInfo")},
                              {"api_arg_site", 22},
                              {"api_arg_product", 2},
                              {"api_arg_platform", 1}};
        const QJsonObject style{{"normal_color", "#FF7D38"}, {"hover_color", "#FFA473"}};
        manager->setConfig(QJsonDocument(api).toJson(), QJsonDocument(style).toJson());
        main.setObjectName("mainWindow");
        main.setGeometry(200, 100, 1000, 700);
        main.show();
        manager->setParentDlg(&main);

        // These routes are the defaults that let a sign-in succeed. A test that needs another
        // answer sets the same path again.
        server.route("/quelmo/checkEmail", http_response(R"({"code":200,"msg":"ok"})"));
        accept_sign_ins();
        // Each token names its account: "tok-" and the address.
        server.route("/quelmo/getUserInfo", [this](const http_request& request) {
            const QString email = QString::fromUtf8(request.headers.value("token")).mid(4);
            // The markup in the package name shows whether the popup prints it as plain text. The
            // notice is "reset" only for addresses that begin so, and only until the setPassword
            // route has set password_set; after that the same account gets "none".
            const QJsonObject data{{"id", 7},
                                   {"username", "Ann"},
                                   {"lastname", ""},
                                   {"email", email},
                                   {"pro", true},
                                   {"package", "Yearly <b>Pro</b>"},
                                   {"pwd_notice", email.startsWith("reset") && !password_set ? "reset" : "none"}};
            return http_response(QJsonDocument(QJsonObject{{"code", 200}, {"data", data}}).toJson());
        });

        // The result boxes are modal and close themselves, so they are seen from a timer that runs in any loop.
        box_watch.callOnTimeout([this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // A box that stays up is added again at each tick, so the list tells whether a
                // text was shown, not how often.
                if (window->inherits("AutoCloseMessageBox") && window->isVisible())
                    boxes << window->findChild<QLabel*>("msgText")->text();
            }
        });
        box_watch.start(10);

        // A step that fails leaves no window that would keep a modal loop running.
        safety.setSingleShot(true);
        safety.callOnTimeout([] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                    dialog->reject();
            }
        });
        // Counted from the start of the test, and far longer than the single waits below, so it
        // ends only a test that is stuck. The modal call then returns and the expectations after
        // it report the failure.
        safety.start(120000);
    }

    // The body runs before the members are destroyed, so the server and the main window still
    // exist during logout. Without the logout, the next test would begin with this test's account
    // signed in.
    ~account_windows() override
    {
        qInstallMessageHandler(earlier_handler);
        if (manager->isLogin())
            manager->logout();
    }

    /// The service signs in every address with the password "secret1", or as `password` says.
    void accept_sign_ins(const QString& password = "secret1")
    {
        // The password is captured by value because the handler outlives this call. Any address is
        // accepted; only the password decides between a token and the refusal with code 401.
        server.route("/quelmo/login", [password](const http_request& request) {
            const QJsonObject body = json(request.body);
            if (body.value("password").toString() != password)
                return http_response(R"({"code":401,"msg":"Wrong <b>password</b>"})");
            const QString token = "tok-" + body.value("email").toString();
            return http_response(
                QJsonDocument(QJsonObject{{"code", 200}, {"data", QJsonObject{{"token", token}}}}).toJson());
        });
    }

    /// Runs `step` once a window of that class is up. It runs from the event loop of the modal window, so that a
    /// window it closes can end its run.
    void when_shown(const char* class_name, std::function<void(QWidget*)> step)
    {
        // On the heap because this function returns before the window opens. Several calls can
        // wait at once, each for its own class, so a test can queue the steps of a whole chain of
        // windows in advance.
        auto* poll = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        poll->callOnTimeout([=] {
            QWidget* window = window_of(class_name);
            if (!window && clock->elapsed() < 30000)
                return;
            // Stopped before the step runs: the step runs event loops of its own, and another tick
            // there would start it a second time.
            poll->stop();
            poll->deleteLater();
            delete clock;
            // After 30 seconds without the window the step is dropped and a failure is recorded,
            // so the test must check for itself that its step ran.
            if (!window) {
                ADD_FAILURE() << class_name << " did not open";
                return;
            }
            // Lets the window take the focus it asks for when shown.
            run_events_for(100);
            step(window);
        });
        poll->start(20);
    }

    /// Signs in through the sign-in window.
    void sign_in(const QString& email, bool remember, const QString& password = "secret1")
    {
        // Captured by value, as the step runs later, from within showLoginDlg. The tick box is
        // clicked only if it differs from what is wanted, since a click toggles it.
        when_shown("LoginWindow", [=](QWidget* window) {
            auto* check = child<QPushButton>(window, "rememberCheck");
            if (check->isChecked() != remember)
                check->click();
            type_into(window, "loginEmailComboBox", email);
            type_into(window, "loginPwdEdit", password);
            press(window, "loginBtn");
        });
        manager->showLoginDlg({});
        // The sign-in may complete after the window has closed, so it is waited for. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(wait_until([this] { return manager->isLogin(); }));
    }

    /// Whether a result box has shown the text, or does so soon.
    bool box_shown(const QString& text)
    {
        return wait_until([&] { return boxes.contains(text); }, 10000);
    }

    QVector<QByteArray> bodies(const QString& path) const
    {
        QVector<QByteArray> result;
        for (const http_request& request : server.requests(path))
            result << request.body;
        return result;
    }

    UserManager* manager = UserManager::Instance();
    /// Whether the account "reset@..." has replaced the password that the service gave it.
    std::atomic<bool> password_set = false;
    // Declared after password_set and so destroyed before it, because a route handler reads that
    // flag. The flag is atomic, as handlers need not run on the test's thread.
    http_server server;
    QWidget main;
    QTimer safety;
    QTimer box_watch;
    QStringList boxes;
};

TEST_F(account_windows, sign_in_checks_its_fields_and_shows_the_service_message)
{
    // Follows the dimming of the main window: one signal when the sign-in window opens, and a
    // second, carrying false, once it is gone.
    QSignalSpy masks(manager, &UserManager::showMask);
    bool closed_by_success = false;
    when_shown("LoginWindow", [&](QWidget* window) {
        EXPECT_EQ(window->size(), QSize(465, 426));
        EXPECT_EQ(text_of(window, "parseTipsLabel"), "Log in");
        EXPECT_TRUE(wait_until([&] { return masks.count() == 1; })) << "the main window is dimmed";

        // The hint of an empty field is drawn lighter than typed text. Left of the eye button, right of the cursor.
        auto* password = child<QLineEdit>(window, "loginPwdEdit");
        password->clear();
        const QImage hint = password->grab(QRect(20, 0, password->width() / 2, password->height())).toImage();
        // Starts at white and sinks to the darkest pixel of the strip. With black text, whose grey
        // is 0, the hint must stay above 40; a hint drawn in the text colour would fail.
        int darkest = 255;
        for (int y = 0; y < hint.height(); ++y) {
            for (int x = 0; x < hint.width(); ++x)
                darkest = std::min(darkest, qGray(hint.pixel(x, y)));
        }
        EXPECT_GT(darkest, qGray(password->palette().color(QPalette::Text).rgb()) + 40);

        // An empty submit names only the first missing field.
        type_into(window, "loginEmailComboBox", "");
        type_into(window, "loginPwdEdit", "");
        press(window, "loginBtn");
        EXPECT_EQ(text_of(window, "loginEmailLabel"), "Please enter your email.");
        EXPECT_FALSE(child<QLabel>(window, "loginPwdLabel")->isVisible());

        type_into(window, "loginEmailComboBox", "ann@example.com");
        type_into(window, "loginPwdEdit", "12345");
        press(window, "loginBtn");
        EXPECT_EQ(text_of(window, "loginPwdLabel"), "Password must be 6-18 characters.");
        // Both submits so far were refused by the form itself, so the service has seen nothing.
        EXPECT_TRUE(server.requests("/quelmo/login").isEmpty());

        // The refusal is shown as the service wrote it, markup and all.
        type_into(window, "loginPwdEdit", "wrong-one");
        press(window, "loginBtn");
        EXPECT_TRUE(wait_until([&] { return text_of(window, "loginPwdLabel") == "Wrong <b>password</b>"; }));
        EXPECT_EQ(child<QLabel>(window, "loginPwdLabel")->textFormat(), Qt::PlainText);

        type_into(window, "loginPwdEdit", "secret1");
        QTest::keyClick(child<QLineEdit>(window, "loginPwdEdit"), Qt::Key_Return);
        EXPECT_TRUE(box_shown("Logged in successfully"));
        closed_by_success = true;
    });
    manager->showLoginDlg({});
    // Set at the end of the step, so it shows that the step ran through before the modal call
    // returned.
    EXPECT_TRUE(closed_by_success);
    EXPECT_TRUE(wait_until([&] { return manager->isLogin(); }));
    EXPECT_TRUE(wait_until([&] { return masks.count() == 2 && !masks.last().first().toBool(); }));

    const QVector<QByteArray> sent = bodies("/quelmo/login");
    // One request for "wrong-one" and one for "secret1"; the empty and the five-character
    // passwords were not sent.
    ASSERT_EQ(sent.size(), 2);
    const QJsonObject body = json(sent.last());
    EXPECT_TRUE(sent.last().contains("\n    \"email\": \"ann@example.com\""));
    EXPECT_EQ(body.value("password").toString(), "secret1");
    EXPECT_EQ(body.value("encryption_key").toString().size(), 32);
    EXPECT_EQ(body.value("site").toInt(), 22);
    EXPECT_EQ(body.value("product").toInt(), 2);
    EXPECT_EQ(body.value("platform").toInt(), 1);
    EXPECT_EQ(server.requests("/quelmo/getUserInfo").last().headers.value("token"), "tok-ann@example.com");

    // No secret reaches the debug output: not the password, the token, the client key, nor the address typed; nor
    // what the service answered.
    const QString output = debug_output.join('\n');
    // Shows that the sign-in was logged at all; without it, the absence of the secrets below would
    // prove nothing. The lone brace stands for any JSON body that is printed whole.
    EXPECT_TRUE(output.contains("[Login]"));
    for (const QString& secret : {QString("secret1"), QString("tok-ann"), body.value("encryption_key").toString(),
                                  QString("ann@example.com"), QString("Yearly"), QString("{")})
        EXPECT_FALSE(output.contains(secret)) << secret.toStdString() << '\n' << output.toStdString();
}

TEST_F(account_windows, failed_sign_ins_are_tried_seven_times_a_second_apart)
{
    QMutex mutex;
    QVector<qint64> times;
    QElapsedTimer clock;
    clock.start();
    // The handler shares the list with the test, hence the mutex. It holds references to the
    // test's locals, so the window must be closed, and its attempts over, before the test returns.
    server.route("/quelmo/login", [&](const http_request&) {
        QMutexLocker lock(&mutex);
        times << clock.elapsed();
        return http_response("busy", 500);
    });
    when_shown("LoginWindow", [&](QWidget* window) {
        type_into(window, "loginEmailComboBox", "bob@example.com");
        type_into(window, "loginPwdEdit", "secret1");
        auto* field = child<QLineEdit>(window, "loginPwdEdit");
        QTest::keyClick(field, Qt::Key_Enter);
        EXPECT_TRUE(child<QWidget>(window, "loadingGif")->isVisible());
        // Enter while busy sends nothing more.
        for (int i = 0; i < 5; ++i) {
            run_events_for(300);
            QTest::keyClick(field, Qt::Key_Return);
        }
        EXPECT_TRUE(wait_until([&] { return text_of(window, "loginPwdLabel") == network_error; }, 20000));
        EXPECT_FALSE(child<QWidget>(window, "loadingGif")->isVisible());
        // Longer than the pause between two attempts, so an eighth one would still arrive and be
        // counted.
        run_events_for(1500);
        press(window, "closeBtn");
    });
    manager->showLoginDlg({});

    QMutexLocker lock(&mutex);
    // Seven attempts have six pauses between them. Each may fall 50 ms short of the second, which
    // leaves room for timer inaccuracy.
    ASSERT_EQ(times.size(), 7);
    for (int i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 950) << "attempt " << i;
}

TEST_F(account_windows, remembered_addresses_and_passwords)
{
    sign_in("one@example.com", true);
    manager->logout();
    sign_in("two@example.com", true);
    manager->logout();

    when_shown("LoginWindow", [&](QWidget* window) {
        auto* box = child<QComboBox>(window, "loginEmailComboBox");
        // At least two, not exactly two, because addresses saved by earlier tests may be in the
        // list as well. The newest comes first, so two@ is row 0.
        ASSERT_GE(box->count(), 2);
        EXPECT_EQ(box->itemText(0), "two@example.com");
        EXPECT_EQ(box->itemText(1), "one@example.com");
        EXPECT_EQ(box->currentText(), "two@example.com");
        EXPECT_EQ(child<QLineEdit>(window, "loginPwdEdit")->text(), "secret1");
        // The password belongs to the address remembered last. Choosing the other row must empty
        // the field, and coming back must fill it again.
        box->setCurrentIndex(1);
        EXPECT_EQ(child<QLineEdit>(window, "loginPwdEdit")->text(), "") << "only the remembered address";
        box->setCurrentIndex(0);
        EXPECT_EQ(child<QLineEdit>(window, "loginPwdEdit")->text(), "secret1");

        // Unticking the box forgets the password at once.
        press(window, "rememberCheck");
        // Leaves the row and returns to it, the same steps that brought the password back while
        // the box was ticked.
        box->setCurrentIndex(1);
        box->setCurrentIndex(0);
        EXPECT_EQ(child<QLineEdit>(window, "loginPwdEdit")->text(), "");

        // The cross deletes the row for good; the arrow goes with the last one.
        while (box->count() > 0) {
            box->showPopup();
            QAbstractItemView* list = box->view();
            ASSERT_TRUE(wait_until([&] { return list->isVisible(); }));
            const QRect row = list->visualRect(list->model()->index(0, 0));
            const int before = box->count();
            QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                              QPoint(row.right() - 30 + 6, row.top() + row.height() / 2));
            EXPECT_EQ(box->count(), before - 1);
            box->hidePopup();
        }
        EXPECT_TRUE(box->styleSheet().contains("image: none"));
        press(window, "closeBtn");
    });
    manager->showLoginDlg({});
    EXPECT_EQ(stored_setting("member_remember_login_pwd"), "");

    // Opens a second window to see that the rows were deleted from the store and not just from the
    // first window's list.
    when_shown("LoginWindow", [&](QWidget* window) {
        EXPECT_EQ(child<QComboBox>(window, "loginEmailComboBox")->count(), 0);
        press(window, "closeBtn");
    });
    manager->showLoginDlg({});
}

// Run at 200% on a small screen too: the sign-up form is taller than the room there, and scrolls rather than laying its
// lines over each other.
TEST_F(account_windows, the_sign_up_form_keeps_its_lines_apart_also_on_a_small_screen)
{
    ScreenFit::install(); // as the program does
    bool shown = false;
    when_shown("LoginWindow", [&](QWidget* window) { press(window, "loginSignupBtn"); });
    when_shown("SignupWindow", [&](QWidget* window) {
        // Closes the window however the step ends; the modal call below does not return while it
        // is open.
        const auto closing = qScopeGuard([window] { window->close(); });
        shown = true;
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()));
        auto* lines = window->findChild<QScrollArea*>();
        // Without a scroll area the form has to fit as it is, and the positions are taken from the
        // window itself.
        const QWidget* body = lines ? lines->widget() : window;
        int above = 0;
        for (const char* name : {"parseTipsLabel", "signupEmailEdit", "signupPwdEdit", "signupNameEdit", "signupBtn",
                                 "loginEmailLabel_3", "signupToLoginBtn"}) {
            QWidget* line = child(window, name);
            if (lines)
                lines->ensureWidgetVisible(line, 0, 0);
            run_events_for(50);
            // The visible region is clipped by the widgets around the line, so it equals the full
            // rectangle only if nothing is cut off.
            EXPECT_EQ(line->visibleRegion().boundingRect(), line->rect()) << name << " is cut";
            // Measured from the top of the form, which cancels the scrolling done for each line.
            // With the form scrolled up by 120, a line at row 80 of the window is at 80 + 120 =
            // 200 of the form.
            const QRect ink = ink_of(window, name).translated(-body->mapTo(window, {}));
            EXPECT_GE(ink.top(), above) << name << " lies over the line above it";
            above = ink.bottom() + 1;
        }
    });
    manager->showLoginDlg({});
    EXPECT_TRUE(shown);
}

TEST_F(account_windows, sign_up_posts_the_typed_password_which_then_signs_in)
{
    server.route("/quelmo/register", [](const http_request& request) {
        const QString token = "tok-" + json(request.body).value("email").toString();
        return http_response(
            QJsonDocument(QJsonObject{{"code", 200}, {"data", QJsonObject{{"token", token}}}}).toJson());
    });
    // The quote has to be escaped in the request body and still count as the same password when
    // signing in.
    const QString password = "my\"pass1";
    accept_sign_ins(password);

    bool shown = false;
    when_shown("LoginWindow", [&](QWidget* window) { press(window, "loginSignupBtn"); });
    when_shown("SignupWindow", [&](QWidget* window) {
        EXPECT_LE(room_under(window, "signupToLoginBtn"), closing_room);
        press(window, "signupBtn");
        EXPECT_EQ(text_of(window, "signupEmailLabel"), "Please enter your email.");
        EXPECT_EQ(text_of(window, "signupPwdLabel"), "Please enter your password.");
        EXPECT_EQ(text_of(window, "signupNameLabel"), "Please enter your name.");

        // Judged as they would be sent: blanks make neither a password nor a name.
        type_into(window, "signupEmailEdit", "first.last@example.com");
        // Six blanks would be long enough if only counted, and the name holds nothing but blanks
        // and quotes, which are dropped. Both must get the message for an empty field.
        type_into(window, "signupPwdEdit", "      ");
        type_into(window, "signupNameEdit", " \"\" ");
        press(window, "signupBtn");
        EXPECT_EQ(text_of(window, "signupPwdLabel"), "Please enter your password.");
        EXPECT_EQ(text_of(window, "signupNameLabel"), "Please enter your name.");
        EXPECT_TRUE(server.requests("/quelmo/register").isEmpty());

        type_into(window, "signupEmailEdit", "first.last@example.com");
        type_into(window, "signupPwdEdit", password);
        type_into(window, "signupNameEdit", "First");
        press(window, "signupBtn");
        EXPECT_TRUE(box_shown("Sign up successfully."));
        shown = true;
    });
    manager->showLoginDlg({});
    EXPECT_TRUE(shown);
    // Signing up also signs in: the token comes from the register route, with no visit to the
    // sign-in form.
    EXPECT_TRUE(wait_until([&] { return manager->isLogin(); }));

    const QVector<QByteArray> sent = bodies("/quelmo/register");
    ASSERT_EQ(sent.size(), 1);
    // Compared as raw bytes, so the field order, the spacing and the escaped quote are all part of
    // what is checked.
    EXPECT_EQ(sent.first(), R"({"email": "first.last@example.com", "username": "First", "lastname": "", )"
                            R"("password": "my\"pass1", "site": 22, "product": 2, "platform": 1 })");
    EXPECT_TRUE(bodies("/quelmo/checkEmail").last().contains(R"("action": "store")"));

    manager->logout();
    // Signs in with the same text through the other form, which shows that both forms send the
    // password alike.
    sign_in("first.last@example.com", false, password);
    EXPECT_EQ(json(bodies("/quelmo/login").last()).value("password").toString(), password);
    for (const QString& typed : {QString("first.last"), password})
        EXPECT_FALSE(debug_output.join('\n').contains(typed)) << typed.toStdString();
}

TEST_F(account_windows, forgotten_password_mails_and_returns_to_sign_in)
{
    // The first mail goes out at the third attempt; after that the service fails for good.
    std::atomic<int> mails = 0;
    // Counts requests, not mails: the first two get 503, the third succeeds, and the ones after it
    // fail again.
    server.route("/quelmo/password/email", [&](const http_request&) {
        return ++mails == 3 ? http_response(R"({"code":200,"msg":"sent"})") : http_response("busy", 503);
    });
    bool back = false;
    when_shown("LoginWindow", [&](QWidget* window) {
        auto* forget = child<QLabel>(window, "loginForgetBtn");
        QTest::mouseClick(forget, Qt::LeftButton);
    });
    when_shown("ForgetpwdWindow", [&](QWidget* window) {
        EXPECT_LE(room_under(window, "signupToLoginBtn"), closing_room);
        press(window, "sendMailBtn");
        EXPECT_EQ(text_of(window, "forgetEmailLabel"), "Please enter your email.");
        type_into(window, "forgetEmailEdit", "   ");
        press(window, "sendMailBtn");
        EXPECT_EQ(text_of(window, "forgetEmailLabel"), "Please enter your email.") << "blanks are no address";
        EXPECT_EQ(mails, 0);

        // The blanks around the address must be gone from the body, which is compared at the end.
        type_into(window, "forgetEmailEdit", "  ann@example.com ");
        press(window, "sendMailBtn");
        QElapsedTimer shown;
        shown.start();
        EXPECT_TRUE(box_shown("Please check your inbox/spam to reset password."));
        // The box runs modally for its 2500 ms; the window stays.
        EXPECT_TRUE(wait_until([&] { return !window_of("AutoCloseMessageBox"); }, 5000));
        EXPECT_GE(shown.elapsed(), 2000);
        EXPECT_TRUE(window->isVisible());

        // A new submit has all seven attempts again, whatever the last one needed.
        press(window, "sendMailBtn");
        EXPECT_TRUE(wait_until([&] { return text_of(window, "forgetEmailLabel") == network_error; }, 20000));
        // Three requests for the first submit and seven for the second, ten in all. A counter
        // carried over from the first would give fewer.
        EXPECT_EQ(mails, 3 + 7);

        // Queued before the press, because the press opens the sign-in window that this step has
        // to close.
        when_shown("LoginWindow", [&](QWidget* login) {
            back = true;
            press(login, "closeBtn");
        });
        press(window, "signupToLoginBtn");
    });
    manager->showLoginDlg({});
    EXPECT_TRUE(back);

    const QJsonObject body = json(bodies("/quelmo/password/email").value(0));
    // The whole object is compared, so an additional field would fail too. value(0) gives an empty
    // body if nothing was sent, which fails here without reading past the end.
    EXPECT_EQ(body, (QJsonObject{{"email", "ann@example.com"}, {"product", 2}, {"site", 22}}));
    EXPECT_TRUE(debug_output.join('\n').contains("[Forget Password]"));
    EXPECT_FALSE(debug_output.join('\n').contains("ann@example.com"));
}

TEST_F(account_windows, account_popup_changes_the_password)
{
    sign_in("carol@example.com", true);
    server.route("/quelmo/password/reset", http_response(R"({"code":200,"msg":"done"})"));

    // The popup opens beside the pointer, so this puts it near the middle of the main window.
    QCursor::setPos(main.geometry().center());
    manager->showUserDetailsDlg();
    QWidget* popup = nullptr;
    ASSERT_TRUE(wait_until([&] { return (popup = window_of("UcPro")) && popup->isActiveWindow(); }));
    EXPECT_EQ(text_of(popup, "ucProNameLabel"), "Ann");
    EXPECT_EQ(text_of(popup, "ucProEmailLabel"), "carol@example.com");
    EXPECT_EQ(text_of(popup, "ucProPackageLabel"), "Yearly <b>Pro</b>");
    EXPECT_EQ(text_of(popup, "label_7"), "Subscription Plan:");
    // This is (220, 700) on the screen: inside the main window, but well away from the popup near
    // its centre. A click there must close the popup.
    click_at(main.geometry().topLeft() + QPoint(20, 600));
    EXPECT_TRUE(wait_until([&] { return !window_of("UcPro"); }));

    bool changed = false;
    when_shown("ChangePasswordWindow", [&](QWidget* window) {
        EXPECT_GE(room_between(window, "parseTipsLabel", "signupEmailLabel_3"), heading_room);
        type_into(window, "changePwdEdit", "secret1");
        type_into(window, "changeNewPwdEdit", "newpass1");
        type_into(window, "changeNewPwd2Edit", "newpass2");
        press(window, "submitBtn");
        EXPECT_EQ(text_of(window, "changeNewPwd2Label"), "The password does not match the previous one.");
        EXPECT_TRUE(server.requests("/quelmo/password/reset").isEmpty());

        type_into(window, "changeNewPwd2Edit", "newpass1");
        // Switched before the submit, because after the change the program signs in again with the
        // new password, which the old route would refuse.
        accept_sign_ins("newpass1");
        press(window, "submitBtn");
        EXPECT_TRUE(box_shown("Your password has been changed."));
        changed = true;
    });
    // A desktop whose font is taller than the one the form was drawn with, as the sans-serif of one without DejaVu.
    const QFont desktop_font = QApplication::font();
    QFont taller_font = desktop_font;
    taller_font.setFamily("Nimbus Sans");
    // Qt replaces a missing font silently, and the heading check would then run with some other
    // font. QFontInfo names the one really used.
    ASSERT_TRUE(QFontInfo(taller_font).family().startsWith("Nimbus Sans"));
    QApplication::setFont(taller_font);
    const auto restore_font = qScopeGuard([&] { QApplication::setFont(desktop_font); });
    manager->showUserDetailsDlg();
    ASSERT_TRUE(wait_until([&] { return (popup = window_of("UcPro")) && popup->isActiveWindow(); }));
    // The button is only pressed, not released, and the password window must already open.
    QTest::mousePress(child<QPushButton>(popup, "changePwdBtn"), Qt::LeftButton);
    EXPECT_TRUE(wait_until([&] { return changed && !window_of("ChangePasswordWindow"); }, 20000));

    const QVector<http_request> sent = server.requests("/quelmo/password/reset");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().headers.value("token"), "tok-carol@example.com");
    EXPECT_EQ(json(sent.first().body).value("new_password").toString(), "newpass1");
    // The change is followed by a new sign-in in the background, so its request is waited for.
    EXPECT_TRUE(wait_until([&] { return json(bodies("/quelmo/login").last()).value("password") == "newpass1"; }));
}

TEST_F(account_windows, default_password_notice_asks_for_a_new_one)
{
    server.route("/quelmo/setPassword", [this](const http_request&) {
        // From now on the user information carries "none", so fetching it again gives no reason to
        // ask once more.
        password_set = true;
        return http_response(R"({"code":200,"msg":"done"})");
    });
    // Expected to stay empty: unlike the sign-in window, this one opens without dimming the main
    // window.
    QSignalSpy masks(manager, &UserManager::showMask);
    QSignalSpy announced(manager, &User::sUserInfo);
    int opened = 0;
    when_shown("ChangeDefaultPasswordWindow", [&](QWidget* window) {
        EXPECT_GE(room_between(window, "parseTipsLabel", "label"), heading_room);
        EXPECT_GE(room_between(window, "label", "label_3"), heading_room);
        ++opened;
        EXPECT_TRUE(std::any_of(announced.begin(), announced.end(), [](const QList<QVariant>& signal) {
            return signal[0].toString().contains("reset@example.com");
        })) << "the account is announced before the window asks";
        EXPECT_EQ(text_of(window, "parseTipsLabel"), "You are currently logged in with the default password.");
        // Escape closes an ordinary dialog, but this one must stay open until the password is
        // changed.
        QTest::keyClick(window, Qt::Key_Escape);
        run_events_for(200);
        EXPECT_TRUE(window->isVisible());

        press(window, "changePwdEye");
        EXPECT_EQ(child<QLineEdit>(window, "changePwdEdit")->echoMode(), QLineEdit::Normal);
        // Each eye button reveals its own field only, so the second is still masked after the
        // first is pressed.
        EXPECT_EQ(child<QLineEdit>(window, "changePwd2Edit")->echoMode(), QLineEdit::Password);
        press(window, "changePwd2Eye");
        EXPECT_EQ(child<QLineEdit>(window, "changePwd2Edit")->echoMode(), QLineEdit::Normal);

        type_into(window, "changePwdEdit", "mine-now");
        type_into(window, "changePwd2Edit", "mine-now");
        QTest::keyClick(child<QLineEdit>(window, "changePwd2Edit"), Qt::Key_Return);
        EXPECT_TRUE(box_shown("Changed successfully."));
    });
    // The account's information carries the notice.
    accept_sign_ins("mine-now");
    // Signs in by token, without the sign-in window. The address begins with "reset", so the
    // information fetched for it carries the notice that opens the window.
    manager->setUserToken("tok-reset@example.com");
    EXPECT_TRUE(wait_until([&] { return opened == 1 && !window_of("ChangeDefaultPasswordWindow"); }, 20000));
    // Leaves time for a second window to appear, which would raise the count.
    run_events_for(1500);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(masks.count(), 0) << "the main window is not dimmed";

    const QVector<http_request> sent = server.requests("/quelmo/setPassword");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().body, R"({"email": "reset@example.com", "password": "mine-now", "site": 22 })");
    EXPECT_EQ(sent.first().headers.value("token"), "tok-reset@example.com");
    EXPECT_EQ(stored_setting("register_pwd_notice"), "");
}

} // namespace
