/*
 * Leads one export from the progress dialog to the outcome. Two things arrive in either order: the
 * job's end and the user's answer to the question whether to stop. Each is recorded in the shared
 * state, and carry_on() decides the next step from both. The object ends through deleteLater(), or
 * at once when the application quits.
 */
#include "record_file_manage/record_crop/export_run.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/shell.h"
#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "utils/media_row.h"

export_run::export_run(const export_plan& plan, QWidget* window)
    : m_output_path(plan.output)
    , m_window(window)
    , m_mask(new mask_wgt({window->objectName()}, window))
    , m_job(plan)
{
    // The job emits this on its pool thread, while the dialog may be touched only on the
    // interface's thread.
    connect(&m_job, &export_job::sig_progress, &m_wait, &crop_wait_widget::on_set_progress, Qt::QueuedConnection);
    connect(&m_job, &export_job::sig_finished, this, &export_run::on_job_finished);
    connect(&m_wait, &crop_wait_widget::sig_cancel_crop, this, &export_run::confirm_cancel_export);
    // At the quit the event loop is ending, so the object is deleted directly. That stops a
    // running job and waits for it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete this; });
    show_centred(&m_wait);
    m_job.start();
}

export_run::~export_run()
{
    // Quitting while the message is up must not keep a finished file out of the library.
    if (m_state == job_state::succeeded && !m_is_cancelled && !m_registered)
        add_media_record();
    // Neither belongs to this object as a child. The mask goes with its window if that is
    // destroyed first, and the pointer is then null, which delete accepts.
    delete m_message;
    delete m_mask;
}

void export_run::on_job_finished(bool succeeded)
{
    m_state = succeeded ? job_state::succeeded : job_state::failed;
    m_wait.hide();
    // While the question is up only the state is kept; the answer calls carry_on() itself.
    if (!m_asking)
        carry_on();
}

void export_run::confirm_cancel_export()
{
    m_asking = true;
    custom_question_dialog* question =
        show_message(tr("The file is being processed, would you like to stop exporting the video?"));
    question->set_ok_text(tr("OK"));
    question->set_cancel_text(tr("Cancel"));
    connect(question, &QDialog::finished, this, [this](int answer) {
        m_asking = false;
        m_is_cancelled = answer == QDialog::Accepted;
        carry_on();
    });
}

/// Takes the next step, whichever of the job's end and the user's answer came last.
void export_run::carry_on()
{
    if (m_state == job_state::running) {
        // The object must outlive the stop: the job's end calls carry_on() again, which then takes
        // the cancelled branch below.
        if (m_is_cancelled)
            m_job.stop();
        else
            show_centred(&m_wait);
    } else if (m_is_cancelled) {
        // Only a job that succeeded has left a file of its own. One that failed may have done so
        // because the path was already taken, and that file must stay.
        if (m_state == job_state::succeeded)
            file_utils::delete_file(m_output_path);
        deleteLater();
    } else if (m_state == job_state::succeeded) {
        show_export_result();
    } else {
        show_failure();
    }
}

void export_run::show_export_result()
{
    custom_question_dialog* message = show_message(tr("Exported successfully!"));
    message->set_ok_text(tr("Open Folder"));
    message->set_cancel_text(tr("OK"));
    message->use_ok_signal();
    message->setFixedHeight(question_height);
    connect(message, &custom_question_dialog::sig_click_okbtn, this,
            [this] { platform::show_in_file_manager(m_output_path); });
    // The row is added before the signal, so a listener finds the file in the library.
    connect(message, &QDialog::finished, this, [this] {
        record_gmain::instance()->add_media_item(add_media_record(), 0);
        emit sig_exported();
        deleteLater();
    });
}

void export_run::show_failure()
{
    custom_question_dialog* message = show_message(tr("The export failed."));
    message->set_single_button_text(tr("OK"));
    connect(message, &QDialog::finished, this, &QObject::deleteLater);
}

QJsonObject export_run::add_media_record()
{
    // Set first, so that the destructor does not add a second row.
    m_registered = true;
    return register_media(m_output_path, file_utils::get_media_type(m_output_path));
}

/// The box appears once control is back in the event loop, so the caller can still set its buttons up.
custom_question_dialog* export_run::show_message(const QString& text)
{
    auto* message = new custom_question_dialog(text);
    m_message = message;
    connect(message, &QDialog::finished, message, &QObject::deleteLater);
    // With the message as its context, the timer is dropped if the message is deleted before it
    // fires.
    QTimer::singleShot(0, message, [this, message] { show_centred(message); });
    return message;
}

void export_run::show_centred(QDialog* dialog) const
{
    // Once the window is gone, the dialog is shown without being placed.
    if (m_window)
        dialog->move(m_window->geometry().center() - dialog->rect().center());
    dialog->setModal(true);
    dialog->show();
}
