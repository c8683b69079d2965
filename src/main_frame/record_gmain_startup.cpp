// The start-up sequence. No step's failure stops it.

#include "main_frame/record_gmain.h"

#include "downloader/core/start_download_engine.h"
#include "main_frame/QBreakpadHandler.h"
#include "main_frame/tray_icon.h"
#include "main_window/product_info.h"
#include "platform/base/crash_dump.h"
#include "platform/base/deployment.h"
#include "platform/base/folders.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/windows.h"
#include "record_control_bar/countdown.h"
#include "record_control_bar/recording_end.h"
#include "record_file_manage/vlc_player.h"
#include "record_sdk/obs_manage.h"
#include "record_task/record_task_config.h"
#include "ui_common_component/GlobalKeyEvent.h"
#include "ui_common_component/mouse_history.h"
#include "utils/clipboard.h"
#include "utils/file_utils.h"
#include "utils/global_define.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "utils/media_row.h"
#include "utils/record_db.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_core/desktop.h"
#include "vesk_widgets/ScreenFit.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSslSocket>
#include <QTimer>

namespace {

constexpr char default_measurement_id[] = "G-K4PQ2WRN6T";
constexpr char default_api_secret[] = "Tq8hWzLm3PdYv2Ks0RbNxJ";
constexpr int analytics_interval_ms = 3000;
constexpr int input_hook_delay_ms = 2000;

/// The version and renderer of OpenGL; empty when no context can be made.
QString describe_opengl()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};

    const auto text = [&context](GLenum name) {
        return QString::fromLatin1(reinterpret_cast<const char*>(context.functions()->glGetString(name)));
    };
    QString description = text(GL_VERSION) + ", " + text(GL_RENDERER);
    context.doneCurrent();
    return description;
}

} // namespace

void record_gmain::init()
{
    // First, so that all that the start-up reports is in the log.
    init_glog();
    // Whichever thread sets a stored file aside, such as the one of record.db, the window tells of it.
    platform::set_aside_notice([this](const QString& path, const QString& moved_to) {
        QMetaObject::invokeMethod(
            this, [this, path, moved_to] { note_stored_file_set_aside(path, moved_to); }, Qt::QueuedConnection);
    });
    init_analytics();
    init_data_dir();
    load_fonts();
    load_style_sheet();
    init_crash_dumps();
    check_directx();
    init_tray();
    ScreenFit::install();
    qDebug() << "dbpath:" << platform::data_folder();
    init_database();
    global_settings::instance()->load();
    if (platform::data_folder_lock_failed()) {
        show_notice_later(
            QT_TR_NOOP("Quelmo cannot lock the folder of its file list, so it cannot tell whether another "
                       "copy of it uses that folder, in another session or on another computer. Until "
                       "it can, a recording that a crash cuts short is not added to the file list: its "
                       "file stays in the record folder."));
    }
    register_interrupted_recording([this] {
        show_notice_later(QT_TR_NOOP("The recording that was under way when Quelmo last ended left nothing that "
                                     "plays, so no file was kept."));
    });
    remove_unlisted_covers();
    make_missing_covers();
    obs_manage::instance()->init();
    vlc_player::init_libvlc();
    init_download_engine();
    clipboard::instance()->start_watch();
    init_input_hooks();
    file_utils::set_countdown_display(show_countdown);
    file_utils::set_folder_notice([this](const QString& chosen, const QString& used, const QString& reason) {
        note_record_folder_replaced(chosen, used, reason);
    });
    record_task_config::instance()->load_tasks();
    log_environment();
    // The data folder was closed first; this closes what the start-up has made in it since.
    file_utils::make_private(platform::data_folder());

    if (platform::is_wayland_session()) {
        show_notice_later(QT_TR_NOOP("Recording the screen and global hot keys need an X11 session. "
                                     "Log out and choose an X11 (Xorg) session to use them."));
    }
}

void record_gmain::init_analytics()
{
    GAnalytics* analytics = GAnalytics::instance();
    analytics->setClientID(global_define::instance()->load_client_id());
    analytics->setMeasurementId(platform::deployment::value("analytics_measurement_id", default_measurement_id));
    analytics->setApiSecret(platform::deployment::value("analytics_api_secret", default_api_secret));
    analytics->enable(true);
    analytics->setSendInterval(analytics_interval_ms);
    analytics->setLogLevel(GAnalytics::Debug);
}

void record_gmain::init_data_dir()
{
    QDir::setCurrent(platform::program_folder());
    // Crashes leave a dump and an archive of the logs each; the newest few are enough.
    constexpr int kept_crashes = 5;

    // The logging has made the data folder, and closed it.
    const QString folder = platform::data_folder();
    file_utils::keep_newest_files(folder, {"*.zip"}, kept_crashes);
    file_utils::keep_newest_files(platform::log_folder() + "/crashes", {"*.dmp"}, kept_crashes);
    qDebug() << "path:" << folder;
    // The start tells in one notice of the files that it sets aside: this one is read only once the window shows.
    for (const QString& stored : {folder + "/config.ini", product_info::last_run_path()})
        platform::claim_stored_file(stored);
}

void record_gmain::load_fonts()
{
    // Fonts come from the system; a build may still compile some in.
    for (const QFileInfo& font : QDir(":/font").entryInfoList({"*.ttf"}))
        loadFontFamilyFromFiles(font.filePath());
    platform::set_up_fonts();
}

void record_gmain::load_style_sheet()
{
    QFile sheet(":/qss/record.qss");
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void record_gmain::init_crash_dumps()
{
    m_crash_reporter = std::make_unique<platform::crash_reporter>(platform::program_folder() + "/crashsend");
    QBreakpadHandler::instance()->setDumpPath(platform::log_folder() + "/crashes");
    QBreakpadHandler::instance()->setDumpCallback([this] { on_crash_dump(); });
}

/// Reports the graphics interface that the engine draws with, which here is OpenGL.
void record_gmain::check_directx()
{
    const QString rule(34, '-');
    const QString opengl = describe_opengl();
    LOG(INFO) << rule;
    LOG(INFO) << (opengl.isEmpty() ? "OpenGL is not installed or components are not intact" : "OpenGL: " + opengl);
    LOG(INFO) << rule;
}

void record_gmain::init_tray()
{
    m_tray = std::make_unique<tray_icon>();
    connect(m_tray.get(), &tray_icon::sig_show_window, this, &record_gmain::on_tray_show);
    // Queued, so that the menu has closed and a D-Bus tray has its answer before a question opens.
    connect(m_tray.get(), &tray_icon::sig_exit, this, &record_gmain::exit_app, Qt::QueuedConnection);
    m_tray->show();
}

void record_gmain::init_database()
{
    const QString path = platform::data_folder() + "/record.db";
    if (record_db::instance()->open(path)) {
        if (!record_db::instance()->takes_changes()) {
            LOG(WARNING) << "cannot write " << path;
            show_notice_later(QT_TR_NOOP("Your settings and file list cannot be changed, because the file that holds "
                                         "them is read-only. Recordings are still saved to the record folder, but "
                                         "they will not be listed, and changes will not be remembered."));
        }
        return;
    }
    LOG(WARNING) << "cannot open " << path;
    show_notice_later(QT_TR_NOOP("Your settings and file list could not be opened. Recordings are still saved to the "
                                 "record folder, but changes will not be remembered."));
}

void record_gmain::init_download_engine()
{
    start_download_engine();
}

void record_gmain::init_input_hooks()
{
    QTimer::singleShot(input_hook_delay_ms, this, [this] {
        if (m_shut_down)
            return;
        GlobalKeyEvent::installHook();
        install_mouse_hook();
    });
}

void record_gmain::log_environment()
{
    const QString rule(30, '-');
    LOG(INFO) << "QSslSocket::supportsSsl()" << QSslSocket::supportsSsl();
    LOG(INFO) << "QSslSocket::sslLibraryBuildVersionString()" << QSslSocket::sslLibraryBuildVersionString();
    LOG(INFO) << rule;
    LOG(INFO) << "app version:" << QCoreApplication::applicationVersion();
    LOG(INFO) << "System Type: " << QSysInfo::productType();
    LOG(INFO) << "System Version: " << QSysInfo::productVersion();
    LOG(INFO) << "Non-Windows OS";
    LOG(INFO) << rule;
}
