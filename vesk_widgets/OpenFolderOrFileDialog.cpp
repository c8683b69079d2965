/*
 * Offers two ways to reach a finished file, with buttons coloured from the current theme. Each
 * button closes the box and then acts on the path given at construction.
 */
#include "vesk_widgets/OpenFolderOrFileDialog.h"

#include "ui_OpenFolderOrFileDialog.h"
#include "vesk_core/desktop.h"
#include "vesk_widgets/ThemeManager.h"

namespace {

constexpr int drag_height = 44;

} // namespace

OpenFolderOrFileDialog::OpenFolderOrFileDialog(const QString& filePath, QWidget* parent)
    : PromptDialog(parent, drag_height)
    , m_ui(std::make_unique<Ui::OpenFolderOrFileDialog>())
    , m_filePath(filePath)
{
    setUpForm(*m_ui);
    // setUpForm() builds the form into the content frame, so Qt's connection by slot name searches
    // that frame and not this dialog. These explicit connections are what reach the slots.
    connect(m_ui->folderBtn, &QPushButton::clicked, this, &OpenFolderOrFileDialog::on_folderBtn_clicked);
    connect(m_ui->fileBtn, &QPushButton::clicked, this, &OpenFolderOrFileDialog::on_fileBtn_clicked);

    // The theme is read once, here: a box that is already built keeps its colours when the theme
    // changes.
    const Theme* theme = ThemeManager::instance()->currentTheme();
    const QString backgrounds = "QPushButton {background-color: %1;} QPushButton:hover {background-color: %2;} "
                                "QPushButton:pressed {background-color: %3;}";
    m_ui->folderBtn->setStyleSheet(backgrounds.arg(theme->secondaryButtonColor(), theme->secondaryButtonHoverColor(),
                                                   theme->secondaryButtonPressedColor()));
    m_ui->fileBtn->setStyleSheet(
        backgrounds.arg(theme->themeColor(), theme->primaryButtonHoverColor(), theme->primaryButtonPressedColor()));
    fitToTexts();
}

OpenFolderOrFileDialog::~OpenFolderOrFileDialog() = default;

void OpenFolderOrFileDialog::setMessage(const QString& message)
{
    m_ui->msgLabel->setText(message);
    fitToTexts();
}

void OpenFolderOrFileDialog::on_folderBtn_clicked()
{
    // The box is hidden before the folder comes up. m_filePath is still read afterwards, so the
    // dialog must outlive close().
    close();
    open_file_folder_and_select_file(m_filePath);
}

void OpenFolderOrFileDialog::on_fileBtn_clicked()
{
    close();
    if (!open_file(m_filePath))
        open_file_folder_and_select_file(m_filePath);
}
