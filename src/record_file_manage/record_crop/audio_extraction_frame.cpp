/*
 * Asks for a name and a format, then starts an export_run that extracts the sound.
 * set_media_file() has to come first: the output path, the fallback format and the plan all rest
 * on what it stores. OK only checks the name and accepts; start_extraction() reads the fields
 * afterwards.
 */
#include "record_file_manage/record_crop/audio_extraction_frame.h"

#include "record_file_manage/record_crop/export_run.h"
#include "record_file_manage/widget_helpers.h"
#include "ui_audio_extraction_frame.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/cwgt_utils.h"
#include "utils/file_utils.h"
#include "utils/media_length.h"
#include "vesk_core/MediaProbe.h"

#include <QListView>

namespace {
constexpr int probe_timeout_ms = 3000;
constexpr int notice_height = 120;
} // namespace

audio_extraction_frame::audio_extraction_frame(QWidget* parent)
    : base_dlg(parent)
    , ui(std::make_unique<Ui::audio_extraction_frameClass>())
{
    ui->setupUi(this);
    set_shadow_effect(ui->widget);
    set_movable(true);
    ui->com_format->setView(new QListView); // the default view ignores the style sheet's items
    ui->btn_ok->setDefault(true);

    connect(ui->btn_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_ok, &QPushButton::clicked, this, &audio_extraction_frame::on_click_ok);
    connect(ui->pushButton, &QPushButton::clicked, this, &audio_extraction_frame::on_click_edit);
    // This also runs when set_media_file() fills in a name, so the button follows names that were
    // not typed.
    connect(ui->name_edit, &QLineEdit::textChanged, this,
            [this](const QString& name) { ui->btn_ok->setEnabled(is_usable_name(name)); });
}

audio_extraction_frame::~audio_extraction_frame() = default;

void audio_extraction_frame::set_media_file(const QString& path)
{
    const QFileInfo file(path);
    m_media_path = path;
    MediaProbe probe;
    const bool readable = probe.run(path, probe_timeout_ms);
    m_media_duration = int(whole_seconds(probe.mediaDuration()));
    m_audio_codec = probe.audioCodec();

    // The style sheet may change the font; it has to be applied before the text is measured.
    ui->lab_name->ensurePolished();
    ui->lab_name->setText(cwgt_utils::elided_text(file.fileName(), ui->lab_name->font(), ui->lab_name->width()));
    // The length is taken in milliseconds. Widening before the product avoids an int overflow,
    // which would come at about 24 days.
    ui->lab_duration->setText(length_text(qint64(m_media_duration) * 1000));
    ui->lab_size->setText(readable ? file_utils::format_file_size(file.size()) : QString());
    // baseName() ends at the first dot: "talk.v2.mp4" gives "talk_extraction".
    ui->name_edit->setText(file.baseName() + "_extraction");

    const QString cover = file_utils::cover_path(path);
    // A cover already on disk is reused; one is made only if there is none. If that fails too,
    // show_cover() gets no path.
    show_cover(file_utils::file_exists(cover) || file_utils::get_video_cover(path, cover) ? cover : QString());
}

void audio_extraction_frame::show_cover(const QString& cover_png)
{
    ui->lab_video_conver->setPixmap(letterboxed(QImage(cover_png), ui->lab_video_conver->size(), devicePixelRatioF()));
}

QString audio_extraction_frame::output_path(const QString& format) const
{
    return QFileInfo(m_media_path).path() + '/' + ui->name_edit->text() + '.' + format;
}

void audio_extraction_frame::on_click_ok()
{
    // A name counts as taken when it exists in any of the formats, so the answer does not depend
    // on the current choice in the list.
    const QStringList formats = extraction_formats();
    const auto is_taken = [this](const QString& format) { return file_utils::file_exists(output_path(format)); };
    if (std::none_of(formats.begin(), formats.end(), is_taken)) {
        accept();
        return;
    }

    auto* notice = new custom_question_dialog(tr("The filename already exists!"), this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->hide_buttons();
    notice->setFixedHeight(notice_height);
    notice->setModal(true);
    // show() returns at once, and without accept() this dialog stays open for another name.
    notice->show();
}

void audio_extraction_frame::on_click_edit()
{
    ui->name_edit->setFocus();
}

// Entry 0 gives index -1, for which value() returns its fallback, the format for the file's own
// codec; entry 1 gives the first extraction format.
void audio_extraction_frame::start_extraction(QWidget* window)
{
    // The list starts with "Original".
    const QString format =
        extraction_formats().value(ui->com_format->currentIndex() - 1, format_for_codec(m_audio_codec));
    new export_run(plan_extraction(m_media_path, output_path(format), m_media_duration), window);
}
