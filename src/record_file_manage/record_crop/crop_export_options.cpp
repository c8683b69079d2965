/*
 * Gathers the name and the folder of an export and reports both in one signal at the click. The
 * name is read from its field at that moment. The folder is kept in m_save_path, because the label
 * may show only a shortened form; the owner and the folder chooser both change it through
 * set_path().
 */
#include "record_file_manage/record_crop/crop_export_options.h"

#include "record_file_manage/record_crop/export_plan.h"
#include "ui_common_component/custom_wgt/folder_chooser.h"
#include "ui_crop_export_options.h"
#include "utils/cwgt_utils.h"

#include <QFileDialog>
#include <QRegularExpressionValidator>

namespace {
constexpr int drag_height = 365; // all of it
constexpr int path_width = 268;
} // namespace

crop_export_options::crop_export_options(QWidget* parent)
    : card_dialog(drag_height, parent)
    , ui(std::make_unique<Ui::crop_export_optionsClass>())
{
    ui->setupUi(m_mainFrame);
    fit_to_form();
    // The validator restrains what the user enters, not what setText() puts in. It lets the field
    // be empty; whether a name will do is decided by is_usable_name() below.
    ui->lineEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[a-zA-Z0-9_-]*"), this));
    ui->lineEdit->installEventFilter(this);

    connect(ui->btn_close, &QPushButton::clicked, this, &crop_export_options::sig_close);
    connect(ui->btn_choose_file, &QPushButton::clicked, this, &crop_export_options::choose_folder);
    connect(ui->btn_export, &QPushButton::clicked, this,
            [this] { emit sig_export_file(ui->lineEdit->text(), m_save_path); });
    connect(ui->lineEdit, &QLineEdit::textChanged, this,
            [this](const QString& name) { ui->btn_export->setEnabled(is_usable_name(name)); });
}

crop_export_options::~crop_export_options() = default;

void crop_export_options::set_name(const QString& name)
{
    ui->lineEdit->setText(name);
}

void crop_export_options::set_path(const QString& path)
{
    m_save_path = path;
    // Without this the text could be measured in a font that the style sheet then replaces.
    ui->lab_record_path->ensurePolished();
    ui->lab_record_path->setText(cwgt_utils::elided_text(path, ui->lab_record_path->font(), path_width));
}

void crop_export_options::choose_folder()
{
    // open() does not wait. The choice arrives through fileSelected, which a cancelled chooser
    // does not send, so the old folder then stays.
    auto* chooser = new QFileDialog(this, folder_chooser::title(), m_save_path);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setFileMode(QFileDialog::Directory);
    chooser->setOption(QFileDialog::ShowDirsOnly);
    connect(chooser, &QFileDialog::fileSelected, this, &crop_export_options::set_path);
    chooser->open();
}

bool crop_export_options::eventFilter(QObject* watched, QEvent* event)
{
    // The disabled pen is the coloured one.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && watched == ui->lineEdit)
        ui->lab_pen->setEnabled(event->type() == QEvent::FocusOut);
    // The pen only watches: the event goes on to the base class, whose answer decides whether the
    // field gets it.
    return card_dialog::eventFilter(watched, event);
}
