#include "MenuButton.h"

#include "ui_MenuButton.h"

namespace {

constexpr int head_left = 11;
constexpr int head_side = 16;
constexpr int title_left = 36;
constexpr int tail_inset = 19;
constexpr int tail_side = 14;
constexpr unsigned largest_number = 99;

} // namespace

MenuButton::MenuButton(QWidget* parent) : QPushButton(parent), ui(std::make_unique<Ui::MenuButton>())
{
    ui->setupUi(this);
    for (QLabel* label : {ui->head, ui->title, ui->tail})
        label->setAttribute(Qt::WA_TranslucentBackground);
    ui->number->hide();
    onToggled(false);
    connect(this, &QPushButton::toggled, this, &MenuButton::onToggled);
}

MenuButton::~MenuButton() = default;

void MenuButton::set_title(const QString& title)
{
    ui->title->setText(title);
    setAccessibleName(title);
}

void MenuButton::set_head_icons(const QPixmap& normal, const QPixmap& checked)
{
    m_head_normal = normal;
    m_head_checked = checked;
    ui->head->setPixmap(isChecked() ? checked : normal);
}

void MenuButton::set_tail_icon(const QPixmap& icon)
{
    ui->tail->setPixmap(icon);
}

void MenuButton::set_number(unsigned n)
{
    const bool overflows = n > largest_number;
    ui->number->setText(overflows ? QStringLiteral("99+") : QString::number(n));
    ui->number->resize(overflows ? 24 : 20, ui->number->height());
}

void MenuButton::set_number_geometry(const QRect& rect)
{
    ui->number->setGeometry(rect);
}

void MenuButton::onToggled(bool checked)
{
    ui->tail->setVisible(checked);
    ui->head->setPixmap(checked ? m_head_checked : m_head_normal);
    ui->title->setStyleSheet(checked ? "color: #FFFFFF;" : "color: #5C5C5C;");
}

void MenuButton::resizeEvent(QResizeEvent* event)
{
    place_labels();
    QPushButton::resizeEvent(event);
}

void MenuButton::place_labels()
{
    ui->head->setGeometry(head_left, (height() - head_side) / 2, head_side, head_side);
    ui->title->setGeometry(title_left, 0, width() - title_left, height());
    ui->tail->setGeometry(width() - tail_inset, (height() - tail_side) / 2, tail_side, tail_side);
}
