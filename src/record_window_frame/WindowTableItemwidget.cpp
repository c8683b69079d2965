/*
 * Shows one window as a tile with name, icon and thumbnail that can be checked. The checked state
 * is held both in the item and in the radio button; the button is what the hover code consults, so
 * the two have to change together. A press updates the state first and then reports the tile by
 * signal.
 */
#include "WindowTableItemwidget.h"

#include "ui_WindowTableItemwidget.h"
#include "utils/cwgt_utils.h"

#include <QIcon>

namespace {

constexpr char checked_style[] = "QWidget#widget{border:1px solid #FF7D38}";
constexpr char unchecked_style[] = "QWidget#widget{border:0px;}";
constexpr char hover_style[] = "QWidget#widget{border:1px solid rgba(255, 125, 56, 0.6)}";
constexpr char no_icon_picture[] = ":/image/center.top.addfolder@2x.png";
constexpr int name_width = 110;

} // namespace

WindowTableItemwidget::WindowTableItemwidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::WindowTableItemwidget>())
{
    ui->setupUi(this);
    setMouseTracking(true);
    // The button only displays the state. Letting the mouse pass through it sends every click to
    // mousePressEvent, so the button cannot toggle by itself.
    ui->radioButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->radioButton->raise();
}

WindowTableItemwidget::~WindowTableItemwidget() = default;

// Takes ownership and frees the previous item. The item must not be null, as its fields are read
// at once, through m_item because the parameter is empty after the move.
void WindowTableItemwidget::set_item(std::unique_ptr<window_info_item> item)
{
    m_item = std::move(item);
    ui->label_window_name->setText(cwgt_utils::elided_text(m_item->name, ui->label_window_name->font(), name_width));
    ui->label_window_name->setToolTip(m_item->name);
    const QPixmap icon = m_item->icon.isNull() ? QIcon(no_icon_picture).pixmap(ui->label_icon->size()) : m_item->icon;
    ui->label_icon->setPixmap(icon.scaled(ui->label_icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->label->setPixmap(m_item->thumbnail);
}

void WindowTableItemwidget::set_checked(bool checked)
{
    // Without an item only the button and the frame change.
    if (m_item)
        m_item->checked = checked;
    ui->radioButton->setChecked(checked);
    apply_frame_style(checked);
}

bool WindowTableItemwidget::is_checked() const
{
    return ui->radioButton->isChecked();
}

void WindowTableItemwidget::apply_frame_style(bool checked)
{
    ui->widget->setStyleSheet(checked ? checked_style : unchecked_style);
}

void WindowTableItemwidget::enterEvent(QEvent* event)
{
    // A checked tile keeps its solid frame while the mouse is over it.
    if (!is_checked())
        ui->widget->setStyleSheet(hover_style);
    QWidget::enterEvent(event);
}

void WindowTableItemwidget::leaveEvent(QEvent* event)
{
    if (!is_checked())
        apply_frame_style(false);
    QWidget::leaveEvent(event);
}

void WindowTableItemwidget::mousePressEvent(QMouseEvent* event)
{
    if (m_item) {
        // An item marked single stays checked when pressed again; others toggle.
        if (m_item->single) {
            m_item->checked = true;
            ui->radioButton->setChecked(true);
        } else {
            set_checked(!m_item->checked);
        }
    }
    // Sent after the change, so receivers read the new state, and sent even when there is no item.
    emit sig_check_itemwidget(this);
    QWidget::mousePressEvent(event);
}
