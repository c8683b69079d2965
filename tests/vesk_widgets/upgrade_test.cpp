/*
 * Runs the upgrade manager against a local HTTP server and checks which windows open and what ends
 * up on disk. A check can block in a modal dialog, so a timer in the fixture plays the user: it
 * notes the dialog's class in `seen` and passes the dialog to `answer`, which a test replaces when
 * rejecting is not what it needs. The manager is a singleton that outlives the fixture, so the
 * constructor points it at a new folder and server first. The download window stays open after the
 * check that offered it has returned; tests look it up by class name and poll it with wait_until.
 */
#include "tests/support/files.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"
#include "vesk_widgets/upgrade/StdUpgradeMgr.h"

#include <QCryptographicHash>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace support;

namespace {

/// Cannot be run, so the test program is not told to quit.
const QByteArray installer = "#!/no/such/interpreter\n" + QByteArray(977, 'x');

// Skips hidden windows, because Qt lists those as top-level widgets too. Gives null when no
// visible window matches.
QWidget* window_of(const char* class_name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits(class_name) && window->isVisible())
            return window;
    }
    return nullptr;
}

// The window must not be null and must have a button of that object name, as neither lookup is
// checked here.
void click(QWidget* window, const char* button)
{
    window->findChild<QPushButton*>(button)->click();
}

class upgrade : public testing::Test
{
protected:
    upgrade()
    {
        manager->setUpgradeParam(param);
        // A modal dialog runs an event loop of its own in which this timer still fires, so a
        // blocked checkForUpdates gets its answer from here.
        user.callOnTimeout([this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // UpgradeChecking may be the modal dialog while the request is under way. It is left
            // to end by itself, and stays out of `seen`.
            if (dialog && !dialog->inherits("UpgradeChecking")) {
                seen << dialog->metaObject()->className();
                answer(dialog);
            }
        });
        user.start(10);
    }

    // A window left open would be found by window_of in the next test. This runs before the
    // members are destroyed, so the window goes before its server and folder do.
    ~upgrade() override { delete window_of("UpgradeProgress10Dlg"); }

    void describe(const QJsonObject& description)
    {
        server.route("/version", http_response(QJsonDocument(description).toJson()));
    }

    /// Takes the offered update, and answers the download window.
    QWidget* start_download()
    {
        answer = [](QDialog* dialog) { click(dialog, "updateBtn"); };
        // Comes back after the timer has clicked updateBtn, so the download window can be looked
        // up straight away.
        manager->checkForUpdates();
        return window_of("UpgradeProgress10Dlg");
    }

    // A null window counts as not failed, which lets callers pass the result of start_download
    // unchecked.
    static bool fails(QWidget* window)
    {
        return window && wait_until([=] { return window->findChild<QWidget*>("failedLabel")->isVisible(); });
    }

    StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    QSignalSpy installs{manager, &StdUpgradeMgr::sFirstShowUpgrade};
    http_server server;
    QTemporaryDir folder;
    const QString prefix = folder.path() + "/not there yet/";
    const QString path = prefix + "quelmo-win.exe";
    // Uses prefix and server, so it must be declared after them: members are initialised in order
    // of declaration.
    const StdUpgradeMgr::STUpgrade param = {
        "Quelmo", "quelmo", "1.7.1", prefix, prefix, server.url("/version"), {}, server.url("/installer"),
        {},       {},       {},      nullptr};
    QTimer user;
    QStringList seen;
    std::function<void(QDialog*)> answer = &QDialog::reject;
};

} // namespace

TEST_F(upgrade, each_answer_opens_its_window)
{
    // Version 1.7.1 is installed, so 1.6.9 counts as up to date and 1.7.10 as newer. Only the JSON
    // boolean makes an update mandatory; the string "true" gives the ordinary offer. A 500 fails
    // even with a usable body, as do JSON without a version and a body that is no JSON.
    const std::pair<http_response, const char*> cases[] = {
        {{R"({"version": "1.7.1"})"}, "UpgradeLatestVersion"},
        {{R"({"version": "1.6.9"})"}, "UpgradeLatestVersion"},
        {{R"({"version": "1.7.10"})"}, "Upgrade10Dlg"},
        {{R"({"version": "1.8", "forceUpdate": "true"})"}, "Upgrade10Dlg"},
        {{R"({"version": "2", "forceUpdate": true})"}, "UpgradeForce10Dlg"},
        {{R"({"version": "2"})", 500}, "UpgradeNetFailDlg"},
        {{"{}"}, "UpgradeNetFailDlg"},
        {{"<html>"}, "UpgradeNetFailDlg"},
    };
    for (const auto& [response, window] : cases) {
        seen.clear();
        server.route("/version", response);
        manager->checkForUpdates();
        // Comparing the joined list also catches a check that opened no dialog or more than one.
        EXPECT_EQ(seen.join(' '), window) << response.body.data();
    }

    seen.clear();
    manager->setServerVersionJsonUrlWin("");
    manager->checkForUpdates();
    EXPECT_EQ(seen.join(' '), "UpgradeNetFailDlg");
}

TEST_F(upgrade, a_failed_check_offers_the_download_page_only_where_the_installation_has_one)
{
    server.route("/version", http_response("{}"));
    for (const QString& page : {QString(), server.url("/page")}) {
        manager->setIntallerDownloadWebUrlWin(page);
        bool offered = false;
        answer = [&](QDialog* dialog) {
            // Has to be read before reject(), since the children of a closed dialog are no longer
            // visible.
            offered = dialog->findChild<QPushButton*>("clickHereDownloadBtn")->isVisible();
            dialog->reject();
        };
        seen.clear();
        manager->checkForUpdates();
        // If no dialog came up, `offered` would stay false and could match the expected value by
        // accident.
        ASSERT_EQ(seen.join(' '), "UpgradeNetFailDlg");
        EXPECT_EQ(offered, !page.isEmpty()) << page.toStdString();
    }
}

TEST_F(upgrade, a_silent_check_confirms_only_a_fresh_upgrade)
{
    describe({{"version", "1.7.1"}});
    manager->setFirstShowUpgradeSuccessDialog(true);
    for (int check = 1; check <= 2; ++check) {
        manager->checkForUpdatesSilently();
        // In the second round `seen` still holds the first dialog, so the wait is then for the
        // second request alone.
        ASSERT_TRUE(wait_until([&] { return server.requests().size() == check && !seen.isEmpty(); }));
        // Gives an unwanted second dialog time to appear before the list is compared.
        run_events_for(1000);
    }
    EXPECT_EQ(seen.join(' '), "UpgradeLatestVersion");
}

TEST_F(upgrade, checking_again_takes_over_a_cancelled_request)
{
    http_response slow(R"({"version": "1.8"})");
    // Long enough for the answer to be still outstanding when the second check starts.
    slow.delay_ms = 3000;
    server.route("/version", slow);
    // Fires in the event loop that checkForUpdates runs while UpgradeChecking is shown.
    QTimer::singleShot(0, [] { click(window_of("UpgradeChecking"), "cancelBtn"); });
    manager->checkForUpdates();
    EXPECT_TRUE(seen.isEmpty());

    manager->checkForUpdates();
    EXPECT_TRUE(wait_until([&] { return seen.contains("Upgrade10Dlg"); }));
    // A single request means that the second check waited for the answer to the first one.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(upgrade, a_broken_download_resumes_and_an_old_file_is_not_used)
{
    describe({{"version", "1.8"},
              {"sha256", QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().data()}});
    write_file(path, "left over");
    server.route("/installer", [](const http_request& request) {
        http_response response = http_response::file(request, installer);
        // Only an answer with the whole file breaks off after 400 bytes. A request that tried to
        // continue the left-over file would get a different status, and the download would not
        // stop at 40.
        response.drop_after = response.status == 200 ? 400 : -1;
        return response;
    });
    QWidget* window = start_download();
    ASSERT_TRUE(fails(window));
    // The installer has 23 + 977 = 1000 bytes, so 400 of them make 40 per cent.
    EXPECT_EQ(window->findChild<QProgressBar*>()->value(), 40);
    EXPECT_FALSE(QFileInfo(path).isExecutable());

    // An error page in between is not written into the file.
    server.route("/installer", http_response("busy", 503));
    click(window, "retryBtn");
    ASSERT_TRUE(fails(window));

    server.route("/installer", [](const http_request& request) { return http_response::file(request, installer); });
    click(window, "retryBtn");
    ASSERT_TRUE(wait_until([&] { return installs.size() == 1; }));
    // Had the four bytes of "busy" been added to the file, the range would start at 404.
    EXPECT_EQ(server.requests().last().headers["range"], "bytes=400-");
    EXPECT_EQ(read_file(path), installer);
    EXPECT_TRUE(window->findChild<QWidget*>("installBtn")->isVisible());
}

TEST_F(upgrade, the_installer_is_removed_at_the_next_start_after_it_has_run)
{
    describe({{"version", "1.8"},
              {"sha256", QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().data()}});
    server.route("/installer", http_response(installer));
    // Shares the folder with the installer, to show that the clean-up removes one file and not the
    // folder.
    write_file(prefix + "other.txt", "not ours");
    start_download();
    ASSERT_TRUE(wait_until([&] { return installs.size() == 1; }));
    EXPECT_EQ(read_file(path), installer);

    // The program quits for the installer, which may still read itself; the next start sets the checker up.
    manager->setUpgradeParam(param);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(read_file(prefix + "other.txt"), "not ours");
}

TEST_F(upgrade, runs_nothing_that_it_cannot_trust)
{
    http_server untrusted(http_server::scheme::https);
    untrusted.route("/installer", http_response(installer));
    server.route("/installer", http_response(installer));
    // 0.0.0.0 reaches this machine, but is no loopback address.
    const QString plain = server.url("/installer").replace("127.0.0.1", "0.0.0.0");
    http_response redirect({}, 302);
    // /moved itself has a loopback address like /installer, so it is the target of the redirect
    // that has to be refused.
    redirect.headers["Location"] = plain.toLatin1();
    server.route("/moved", redirect);

    const std::pair<QString, QString> cases[] = {{server.url("/installer"), QString(64, '0')},
                                                 {server.url("/installer"), ""},
                                                 {server.url("/missing"), ""},
                                                 {untrusted.url("/installer"), ""},
                                                 {plain, ""},
                                                 {server.url("/moved"), ""}};
    for (const auto& [address, sha256] : cases) {
        describe({{"version", "1.8"}, {"sha256", sha256}});
        manager->setIntallerDownloadUrlWin(address);
        // Deletes the window after each case; otherwise the next lookup could find the old one,
        // whose failedLabel already shows.
        const std::unique_ptr<QWidget> window(start_download());
        EXPECT_TRUE(fails(window.get())) << address.toStdString();
        EXPECT_EQ(read_file(path), "");
    }
    EXPECT_TRUE(installs.isEmpty());
}

TEST_F(upgrade, goes_on_in_the_background_and_comes_back_instead_of_a_check)
{
    describe({{"version", "1.8"}});
    http_response slow(installer);
    // At this rate the 1000 bytes take 50 seconds, so the download is still running when the test
    // cancels it.
    slow.bytes_per_second = 20;
    server.route("/installer", slow);
    const QPointer<QWidget> window = start_download();
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window, 30000));

    // While the download is running, this button sends the window to the background instead of
    // retrying.
    click(window, "retryBtn");
    EXPECT_TRUE(window->isMinimized());
    const qint64 size = QFileInfo(path).size();
    // More than 20 further bytes are over a second's worth, so the download must have gone on
    // while minimised.
    EXPECT_TRUE(wait_until([&] { return QFileInfo(path).size() > size + 20; }));
    manager->checkForUpdates();
    EXPECT_TRUE(wait_until([&] { return !window->isMinimized(); }));
    // The second check brought the window back without asking the server for the version again.
    EXPECT_EQ(server.requests("/version").size(), 1);

    click(window, "cancelBtn");
    EXPECT_TRUE(wait_until([&] { return !window; }));
}

TEST_F(upgrade, a_mandatory_update_cannot_be_dismissed)
{
    describe({{"version", "1.8"}, {"forceUpdate", true}});
    answer = [](QDialog* dialog) {
        // QDialog turns Escape into reject() by default, so the dialog has to deal with the key
        // itself. The reject() called from code below still ends it, which lets checkForUpdates
        // return.
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    };
    manager->checkForUpdates();
    EXPECT_EQ(seen.join(' '), "UpgradeForce10Dlg");
}
