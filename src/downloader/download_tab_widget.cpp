#include "downloader/download_tab_widget.h"
#include "ui_download_tab_widget.h"

namespace {

constexpr QSize badge_size(6, 6);
constexpr QPoint badge_offset(-15, 3); // From the top right corner of its tab.

} // namespace

download_tab_widget::download_tab_widget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::download_tab_widgetClass>())
{
    ui->setupUi(this);
    for (QLabel* underline : {ui->lab_pre_record, ui->lab_recording, ui->lab_recorded}) {
        QSizePolicy policy = underline->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        underline->setSizePolicy(policy);
    }
    set_check_tab(pre_record_tab);

    m_badge = new QLabel(ui->widget_3);
    m_badge->setObjectName("badge");
    m_badge->setFixedSize(badge_size);
    m_badge->hide();
    ui->widget_3->installEventFilter(this);

    connect(ui->btn_record_pre, &QPushButton::clicked, this, [this] { on_check_tab(pre_record_tab); });
    connect(ui->btn_recording, &QPushButton::clicked, this, [this] { on_check_tab(recording_tab); });
    connect(ui->btn_recorded, &QPushButton::clicked, this, [this] { on_check_tab(recorded_tab); });
}

download_tab_widget::~download_tab_widget() = default;

void download_tab_widget::set_check_tab(int tab)
{
    if (tab < pre_record_tab || tab > recorded_tab)
        return;
    QPushButton* const buttons[] = {ui->btn_record_pre, ui->btn_recording, ui->btn_recorded};
    QLabel* const underlines[] = {ui->lab_pre_record, ui->lab_recording, ui->lab_recorded};
    for (int i = pre_record_tab; i <= recorded_tab; ++i) {
        buttons[i]->setChecked(i == tab);
        underlines[i]->setVisible(i == tab);
    }
    emit sig_check_tab(tab);
}

void download_tab_widget::set_badge_visible(bool visible)
{
    m_badge->setVisible(visible);
}

void download_tab_widget::on_check_tab(int tab)
{
    if (tab == recorded_tab)
        set_badge_visible(false);
    set_check_tab(tab);
}

bool download_tab_widget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        m_badge->move(QPoint(ui->widget_3->width(), 0) + badge_offset);
    return QWidget::eventFilter(watched, event);
}

void download_tab_widget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
