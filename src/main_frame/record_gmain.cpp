#include "main_frame/record_gmain.h"

#include "main_frame/QBreakpadHandler.h"
#include "main_frame/interface_language.h"
#include "main_frame/task_conflict.h"
#include "main_frame/tray_icon.h"
#include "platform/base/crash_dump.h"
#include "platform/base/folders.h"
#include "platform/desktop/shell.h"
#include "record_common/record_start.h"
#include "record_control_bar/record_control_bar.h"
#include "record_file_manage/vlc_player.h"
#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "ui_common_component/GlobalKeyEvent.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "ui_common_component/mouse_history.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"
#include "utils/record_db.h"
#include "vesk_core/VeskTranslatorManage.h"

#include <QApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <QTranslator>

namespace {

constexpr int crash_reporter_timeout_ms = 30000;
// How long the end waits for changes that another program keeps from record.db, and how long the note that they
// are lost stays, so that an end of the session that nobody watches still ends.
constexpr int waiting_writes_patience_ms = 10000;
constexpr int waiting_writes_check_ms = 50;
constexpr int lost_changes_note_ms = 60000;
constexpr int exit_question_radius = 20;
constexpr int exit_question_height = 200;
constexpr QSize conflict_question_size(420, 240);

record_gmain* controller = nullptr;

/// The scheduled task that starts next, if any.
std::optional<task_start> next_task_start()
{
    const record_task_item* task = record_task_config::instance()->next_task();
    if (!task)
        return std::nullopt;
    return task_start{task->start_time, task->is_repeat(), task->is_repeat_today()};
}

} // namespace

record_gmain* record_gmain::instance()
{
    if (!controller) {
        // Set before the start-up runs, because its steps may come back here.
        controller = new record_gmain;
        qAddPostRoutine([] { delete controller; });
        controller->init();
    }
    return controller;
}

record_gmain::record_gmain()
{
    // Connected before any service is, so that a recording is finished while the engine still runs.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &record_gmain::shut_down);
}

record_gmain::~record_gmain()
{
    shut_down();
    // Last, because whatever ends on aboutToQuit may still store something.
    record_db::instance()->close();
    // The folder was closed to others all along; what this run made in it is closed too.
    file_utils::make_private(platform::data_folder());
    QBreakpadHandler::instance()->setDumpCallback({});
    platform::set_aside_notice({});
}

void record_gmain::shut_down()
{
    if (std::exchange(m_shut_down, true))
        return;

    // A request to end leaves every event loop at once, that of an open dialog too, and the windows that those loops
    // closed and handed to deleteLater() are still there. They go first, while the windows that they come back to on
    // their way out still stand, as they would have gone in a loop that ran on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    finish_recording();
    // A recording that ends this way does not report to its page, which would have brought these back.
    platform::set_taskbar_visible(true);
    platform::set_desktop_icons_visible(true);
    settle_waiting_writes();

    // While the services that its pages use are still there.
    // Whatever asks for the main window while it comes apart finds none.
    delete std::exchange(m_main_frame, nullptr).data();
    m_tray.reset();
    uninstall_mouse_hook();
    GlobalKeyEvent::removeHook();
    delete std::exchange(m_file_manage, nullptr).data(); // with its players
    vlc_player::release_libvlc();
    m_translator.reset();
}

void record_gmain::settle_waiting_writes()
{
    record_db* database = record_db::instance();
    if (!database->has_waiting_writes())
        return;

    {
        custom_question_dialog note(tr("Another program has locked the file that holds your settings and file list. "
                                       "Quelmo waits a few seconds for it, to save your latest changes."),
                                    m_main_frame);
        note.hide_buttons();
        note.setWindowModality(Qt::ApplicationModal);
        note.show();
        // The changes are written on a thread of their own; this loop only keeps the windows answering meanwhile.
        QEventLoop loop;
        // Closing the note is not waiting any longer.
        connect(&note, &QDialog::finished, &loop, &QEventLoop::quit);
        QTimer check;
        connect(&check, &QTimer::timeout, &loop, [&loop, database] {
            if (!database->has_waiting_writes())
                loop.quit();
        });
        check.start(waiting_writes_check_ms);
        QTimer::singleShot(waiting_writes_patience_ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    if (database->drop_waiting_writes() == 0)
        return;
    custom_question_dialog notice(tr("Your latest changes to the settings, the file list or the tasks could not be "
                                     "saved: another program kept the file record.db locked."),
                                  m_main_frame);
    notice.set_single_button_text(tr("OK"));
    QTimer::singleShot(lost_changes_note_ms, &notice, &QDialog::reject);
    notice.exec();
}

void record_gmain::on_crash_dump() const
{
    // The log needs no closing: every line is written at once.
    m_crash_reporter->run(crash_reporter_timeout_ms);
}

/// Tells the user something once the windows are up and the language is set. Blocks nothing.
void record_gmain::show_notice_later(const char* text)
{
    QTimer::singleShot(0, this, [this, text] { show_notice(tr(text), m_main_frame); });
}

void record_gmain::set_ctrl_bar(record_control_bar* bar)
{
    m_ctrl_bar = bar;
}

void record_gmain::finish_recording()
{
    if (m_ctrl_bar)
        m_ctrl_bar->on_stop_record(true);
}

void record_gmain::exit_app()
{
    if (global_settings::instance()->is_recording) {
        custom_question_dialog question(tr("While recording is ongoing, are you sure to exit the program? Note that "
                                           "recorded files will still be saved even if halted.)"));
        question.setBorderRadius(exit_question_radius);
        question.set_ok_text(tr("Exit"));
        question.set_cancel_text(tr("Cancel"));
        question.setFixedHeight(exit_question_height);
        if (question.exec() != QDialog::Accepted)
            return;
        finish_recording();
    }
    QCoreApplication::quit();
}

bool record_gmain::check_task_conflict(QWidget* parent)
{
    const std::optional<task_start> task = next_task_start();
    if (!task || !is_task_near(*task, QDateTime::currentDateTime()))
        return false;

    if (!parent)
        parent = main_widget();
    const QPointer<mask_wgt> mask = new mask_wgt({"record_main_frame"}, parent);
    auto* question = new custom_question_dialog(
        tr("There is currently a recording schedule open, are you sure to start anew recording (if the recording plan "
           "time range is within the new recording,the recording plan will be dicarded."),
        parent);
    m_task_conflict_dialog = question;
    question->set_ok_text(tr("OK"));
    question->set_cancel_text(tr("Cancel"));
    question->setFixedSize(conflict_question_size);

    // Both are children of the parent, which may be gone by the time of the answer.
    const QPointer<QDialog> guard = question;
    const bool cancelled = question->exec() != QDialog::Accepted;
    delete guard;
    delete mask;
    return cancelled;
}

void record_gmain::close_task_conflict_dialog()
{
    if (m_task_conflict_dialog)
        m_task_conflict_dialog->reject();
}

void record_gmain::change_language(int id)
{
    // Widgets hear of the change as soon as the translator is installed, and some look at the setting then.
    global_settings* settings = global_settings::instance();
    settings->language = id;
    settings->save();

    const language_catalogues catalogues = catalogues_for(id);
    // Qt's dialogs and menus (the folder chooser, the colour picker, a text field's menu) speak the same language.
    // Installed first, its catalogue is asked last: a text of ours that it also holds keeps our translation.
    m_qt_translator = std::make_unique<QTranslator>();
    if (load_qt_catalogue(*m_qt_translator, catalogues.qt))
        QCoreApplication::installTranslator(m_qt_translator.get());
    m_translator = std::make_unique<QTranslator>();
    m_translator->load(catalogues.program);
    QCoreApplication::installTranslator(m_translator.get());
    VeskTranslatorManage::Instance()->changeLanguage(catalogues.widgets);
    qDebug() << "lang:" << id;
}
