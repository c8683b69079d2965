/*
 * Runs the real program as a child process in a temporary HOME, and lets a test steer it by
 * signals and key presses and judge it by its log, its windows and its database. The program's
 * merged output gathers in one buffer that output() refills, and the waits for log lines poll that
 * text while events are handled. Settings and media are read and written straight in record.db,
 * which is opened for each access. Seeding also fixes the language in which the destructor judges
 * the window titles.
 */
#include "tests/support/quelmo_app.h"

#include "platform/base/folders.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/global_settings.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace support {
namespace {

constexpr char user_id[] = "admin";
// start() takes the first appearance of this text in the output as the end of the start-up.
constexpr char last_start_up_line[] = "lang:";
constexpr int patience_ms = 90000;

QJsonObject parse(const std::optional<QString>& text)
{
    return json_object_from_string(text.value_or(QString()));
}

} // namespace

quelmo_app::quelmo_app()
{
    // The two XDG variables would lead the program out of its own home. Without them the standard
    // places below HOME apply, .config and .local/share, on which record_folder() and
    // data_folder() rely.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
    // Its cache belongs to its own home too.
    environment.insert("XDG_CACHE_HOME", m_home.filePath(".cache"));
    environment.insert("QT_LOGGING_RULES", "default.debug=true");
    m_process.setProcessEnvironment(environment);
    // Qt logs to standard error by default, so merging the channels lets output() find log lines
    // and printed text in one stream, in the order of their arrival.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

quelmo_app::~quelmo_app()
{
    // The last look has to come before the kill, since a dead process has no windows to search.
    // watch(0) then ends the polling, so no later look searches for this process id.
    m_titles.look();
    m_titles.watch(0);
    m_process.kill();
    m_process.waitForFinished();
    // This check comes before the question for failures, so an unreadable title also makes the
    // program's output appear.
    EXPECT_EQ(m_titles.unreadable(m_language), QStringList()) << "window titles in language " << m_language;
    if (testing::Test::HasFailure())
        std::cerr << "Quelmo wrote:\n" << output().toStdString() << '\n';
}

void quelmo_app::set_environment(const QString& name, const QString& value)
{
    QProcessEnvironment environment = m_process.processEnvironment();
    environment.insert(name, value);
    m_process.setProcessEnvironment(environment);
}

bool quelmo_app::start(const QString& program)
{
    begin(program);
    return wait_for_output(last_start_up_line);
}

void quelmo_app::begin(const QString& program)
{
    // A line left from an earlier run would otherwise satisfy a wait of this one at once.
    m_output.clear();
    // The variable is applied at each start, so it overrides a language that the test seeded
    // before. Other seeded keys stay, because seed_settings() begins with what is stored.
    if (const QString language = qEnvironmentVariable("QUELMO_TEST_LANGUAGE"); !language.isEmpty())
        seed_settings({{"language", language_named(language)}});
    m_process.start(program.isEmpty() ? platform::program_folder() + "/Quelmo" : program, QStringList());
    m_titles.watch(m_process.processId());
}

void quelmo_app::send_signal(int number) const
{
    // Without a process the id is 0, and kill() with 0 would signal the test's own process group.
    if (m_process.processId() > 0)
        kill(pid_t(m_process.processId()), number);
}

int quelmo_app::wait_for_exit()
{
    const bool ended = wait_until([this] { return !is_running(); }, patience_ms);
    return ended && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

int quelmo_app::quit()
{
    send_signal(SIGTERM);
    return wait_for_exit();
}

QString quelmo_app::output()
{
    if (m_process.isOpen())
        m_output += m_process.readAll();
    // The bytes are gathered raw and decoded as a whole, so a character of several bytes that was
    // split between two reads still comes out right.
    return QString::fromUtf8(m_output);
}

bool quelmo_app::wait_for_output(const QString& text)
{
    // The wait also ends when the program does, so the text is looked for once more to tell the
    // two apart. Text that was written before the call counts too.
    return wait_until([&] { return output().contains(text) || !is_running(); }, patience_ms) && output().contains(text);
}

bool quelmo_app::press_start_stop_key(const QString& taken, const QString& key)
{
    const QString dropped = "dropped: the recording has only just started";
    for (;;) {
        // Both counts are taken before the key is pressed, so older lines don't pass for an answer
        // to it. With two `taken` lines in the log, for instance, the third is the answer.
        const int drops = output().count(dropped);
        const int before = output().count(taken);
        xdotool({"key", key});
        bool again = false;
        if (!wait_until(
                [&] {
                    const QString written = output();
                    again = written.count(dropped) > drops;
                    return again || written.count(taken) > before || !is_running();
                },
                patience_ms))
            return false;
        // Without a drop the wait ended by a new `taken` line or by the program's end; the count
        // tells which. After a drop the loop counts afresh and presses again, with the full
        // patience for the new round.
        if (!again)
            return output().count(taken) > before;
    }
}

bool quelmo_app::stop_by_key(const QString& key)
{
    const QString ended = "on stop record end";
    // Counted before the key press, because the recording may already have ended by the time
    // press_start_stop_key() returns.
    const int ends = output().count(ended);
    return press_start_stop_key("on stop record ---", key) &&
           wait_until([&] { return output().count(ended) > ends || !is_running(); }, patience_ms) &&
           output().count(ended) > ends;
}

QStringList quelmo_app::windows(const QString& title) const
{
    const QString pid = QString::number(m_process.processId());
    return xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name", title}).split('\n', Qt::SkipEmptyParts);
}

QStringList quelmo_app::framed_windows(const QString& title) const
{
    QProcess list;
    list.start("xprop", {"-root", "-notype", "_NET_CLIENT_LIST"});
    list.waitForFinished();
    // _NET_CLIENT_LIST: window id # 0x600009, 0x60001f
    QSet<quint32> managed;
    const QString listed = QString::fromLatin1(list.readAllStandardOutput());
    // xprop writes the ids in hexadecimal and xdotool in decimal, so they are compared as numbers:
    // 0x600009 is 6291465. Where the property is missing, the text gives the number 0, which is no
    // window's id.
    for (const QString& id : listed.mid(listed.indexOf('#') + 1).split(',', Qt::SkipEmptyParts))
        managed.insert(id.trimmed().toUInt(nullptr, 16));
    QStringList framed = windows(title);
    framed.erase(
        std::remove_if(framed.begin(), framed.end(), [&](const QString& id) { return !managed.contains(id.toUInt()); }),
        framed.end());
    return framed;
}

bool quelmo_app::has_keyboard_focus() const
{
    const QString focused = xdotool({"getwindowfocus"}).trimmed();
    return !focused.isEmpty() && windows().contains(focused);
}

QStringList quelmo_app::titles_seen()
{
    m_titles.look();
    return m_titles.seen();
}

QString quelmo_app::data_folder() const
{
    return m_home.filePath(".local/share/Quelmo");
}

QString quelmo_app::record_folder() const
{
    return m_home.filePath(".config/Quelmo");
}

void quelmo_app::set_deployment(const QString& key, const QString& value) const
{
    // The temporary QSettings writes the file when it is destroyed at the end of this statement.
    QSettings(record_folder() + "/deployment.ini", QSettings::IniFormat).setValue(key, value);
}

void quelmo_app::with_database(const std::function<void(record_db&)>& use) const
{
    // Before the first start the home is empty, so the folder must be made before a database can
    // be opened in it.
    QDir().mkpath(data_folder());
    record_db& database = *record_db::instance();
    // A failed open leaves this function without calling `use`, and the caller goes on with the
    // values it had before.
    ASSERT_TRUE(database.open(data_folder() + "/record.db"));
    use(database);
    database.close();
}

void quelmo_app::seed_settings(const QJsonObject& changes) const
{
    with_database([&](record_db& database) {
        // Asked before load(), so that the answer describes the database as it was found.
        const bool first_time = !database.record_exists(user_id);
        global_settings().load();

        QJsonObject settings = parse(database.get_setting(user_id));
        QJsonObject auto_stop = parse(database.get_timer_task(user_id));
        if (first_time)
            settings["record_path"] = record_folder();
        // A key goes to the auto-stop object if that object already holds it, and to the settings
        // otherwise, even if it is new there. Coming after the default record path, a change can
        // replace that too.
        for (const QString& key : changes.keys())
            (auto_stop.contains(key) ? auto_stop : settings)[key] = changes[key];
        m_language = settings.value("language").toInt();
        database.update_setting(user_id, json_object_to_string(settings));
        database.update_timer_task(user_id, json_object_to_string(auto_stop));
    });
}

QJsonObject quelmo_app::stored_settings() const
{
    QVariantMap all;
    with_database([&](record_db& database) {
        all = parse(database.get_setting(user_id)).toVariantMap();
        // Inserted second, so the auto-stop value wins where both objects hold the same key.
        all.insert(parse(database.get_timer_task(user_id)).toVariantMap());
    });
    return QJsonObject::fromVariantMap(all);
}

QMap<QString, QJsonObject> quelmo_app::stored_media() const
{
    QStringList paths;
    QStringList facts;
    with_database([&](record_db& database) { database.get_all_media(paths, facts); });

    QMap<QString, QJsonObject> media;
    // Both lists are read by the same row number; should a path come twice, its last row stays.
    for (int row = 0; row < paths.size(); ++row)
        media.insert(paths[row], json_object_from_string(facts[row]));
    return media;
}

} // namespace support
