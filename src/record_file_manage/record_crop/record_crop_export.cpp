// From the editor's Export button to the running export.

#include "record_file_manage/record_crop/record_crop.h"

#include "main_frame/record_gmain.h"
#include "record_file_manage/record_crop/crop_export_options.h"
#include "record_file_manage/record_crop/export_run.h"
#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_record_crop.h"

// Opens the export dialog with a name made from the source's, so clip.mp4 offers clip_edit.
// Nothing is written until on_export_file() has checked the chosen name.
void record_crop::on_click_export()
{
    // The button takes no focus, so a time may still be half typed.
    ui->start_time->interpretText();
    // interpretText() turns the typed text into the field's value, which run_export() depends on
    // for the range.
    ui->end_time->interpretText();

    const QFileInfo source(m_file_path);
    m_export_options = new crop_export_options(this);
    m_export_options->set_name(source.baseName() + "_edit");
    m_export_options->set_path(source.absolutePath());
    connect(m_export_options, &crop_export_options::sig_close, m_export_options, &QDialog::reject);
    connect(m_export_options, &crop_export_options::sig_export_file, this, &record_crop::on_export_file);
    show_over_mask(m_export_options);
}

void record_crop::on_export_file(const QString& filename, const QString& path)
{
    // The suffix comes from the source, so "b" for clip.mp4 becomes b.mp4.
    const QString output = path + '/' + filename + '.' + QFileInfo(m_file_path).suffix();
    if (!file_utils::file_exists(output)) {
        m_export_options->accept();
        run_export(output);
        return;
    }

    // Hidden rather than closed, so that OK in the notice brings back the same dialog with what
    // was typed. Dismissing the notice rejects the dialog as well, which would otherwise stay open
    // but unseen.
    m_export_options->hide();
    auto* notice = new custom_question_dialog(tr("File name already exists, please enter again."), this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->set_single_button_text(tr("OK"));
    notice->setFixedHeight(question_height);
    connect(notice, &QDialog::accepted, m_export_options, &QWidget::show);
    connect(notice, &QDialog::rejected, m_export_options, &QDialog::reject);
    notice->setModal(true);
    notice->show();
}

void record_crop::run_export(const QString& path)
{
    set_pause(true);
    // The range goes over in seconds and the crop in pixels of the video; an empty rectangle means
    // no crop.
    auto* run = new export_run(plan_edit(m_file_path, path, start_seconds(), end_seconds(), m_video_crop_rect), this);
    connect(run, &export_run::sig_exported, this, [this] {
        hide();
        record_gmain::instance()->change_frame(frame_files_after_recording);
    });
}
