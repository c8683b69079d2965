/*
 * Fills BaseDialog's content frame with the About form, applies a layout's sizes and styles, and
 * then lets the base grow and centre the box around its texts. Both buttons end in close(); the
 * update button first leaves its mark in a signal and a flag.
 */
#include "vesk_widgets/AboutDialog.h"

#include "ui_AboutDialog.h"

namespace {

constexpr int drag_height = 365; // More than the box: it is dragged by any part.
constexpr int corner_radius = 16;
constexpr int close_button_inset = 55; // From the dialog's width, which counts both margins.

constexpr char style_sheet[] = "QFrame, QFrame#baseMainFrame { background-color: #FAFAFA; }"
                               "QLabel { font-size: 14px; color: #585858; }"
                               "#label_2 { font-size: 18px; margin-top: 8px; color: #101417; }"
                               "#checkUpdateBtn { color: #FF7D38; }";

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : AboutDialog({{354, 291}, {35, 40, 35, 40}, 20, style_sheet}, parent) {}

AboutDialog::AboutDialog(const Look& look, QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    setNeedESC(true);
    // Must precede setCaptionHeight(), which then only stores the height of the drag band, and
    // setBorderRadius(), which then rounds all four corners of the frame.
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(drag_height);

    m_ui->setupUi(m_mainFrame);
    // Appended, so that these rules win over equally specific ones of the form. They set fonts, so
    // they must be in place before growToFitContent() measures.
    m_mainFrame->setStyleSheet(m_mainFrame->styleSheet() + look.styleSheet);
    m_mainFrame->layout()->setContentsMargins(look.margins);
    m_mainFrame->resize(look.size);
    // Only the y counts: resizeEvent() sets the x and keeps this y.
    m_ui->closeBtn->move(0, look.closeButtonTop);
    setBorderRadius(corner_radius);
    growToFitContent();

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_ui->checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setAppName(const QString& name)
{
    m_ui->label_2->setText(name);
}

void AboutDialog::setAppVersion(const QString& version)
{
    m_ui->label_5->setText(version);
}

void AboutDialog::setUpgradeDate(const QString& date)
{
    m_ui->labelDate->setText(date);
}

void AboutDialog::setAppLogo(const QPixmap& logo)
{
    m_ui->label_logo->setPixmap(logo);
}

void AboutDialog::onCheckUpdateBtnClicked()
{
    // A directly connected slot runs before the flag is set; the flag is for code that runs after
    // exec().
    emit sCheckUpdate();
    m_bCheckUpdate = true;
    close();
}

void AboutDialog::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // With a dialog 394 wide, 354 plus twice 20, the button's right edge comes to x = 339.
    m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - close_button_inset, m_ui->closeBtn->y());
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(m_mainFrame);
    BaseDialog::changeEvent(event);
}
