/*
 * Turns the user's choices on the screen card into signals, and shows the area that the page
 * reports back. Typed sizes go through on_edit_change, which bounds and emits them, while
 * set_area_size only displays. m_area, set by load_screens, is the reference for both the bounds
 * and the Full mark, so load_screens has to run before the first size is shown and again when the
 * area may have changed monitor. The switch enables the other controls; the lock only blocks
 * typing.
 */
#include "record_desktop_box.h"

#include "area_geometry.h"
#include "dotted_range_box.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "ui_common_component/global_filter.h"
#include "ui_record_desktop_box.h"
#include "utils/cwgt_utils.h"

#include <QApplication>
#include <QIntValidator>

#include <algorithm>

namespace {

constexpr int largest_typed_size = 9999;
constexpr int choice_width = 68;
constexpr int choice_padding = 8;
constexpr int label_gap = 6; // between the screen list's label and the list

} // namespace

record_desktop_box::record_desktop_box(QWidget* parent)
    : source_card(parent)
    , ui(std::make_unique<Ui::record_desktop_box>())
{
    ui->setupUi(this);
    set_body(ui->main_wgt);
    style_list(ui->com_desktop);
    // Keeps sizeHint in step with the items, which fit_screen_list relies on.
    ui->com_desktop->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->btn_open->set_icons(":/image/icon_switch_h.png", ":/image/icon_unswitch.png");
    load_screens(cwgt_utils::get_screen_rect(true));
    set_area_size(cwgt_utils::get_screen_rect(true));
    // The monitor is looked up at the moment of choice; for one that has gone since the list was
    // filled, nothing is emitted.
    connect(ui->com_desktop, qOverload<int>(&QComboBox::activated), this, [this] {
        if (const std::optional<platform::monitor_info> monitor =
                platform::monitor_with_index(ui->com_desktop->currentData().toInt()))
            emit sig_screen_chosen(*monitor);
    });

    for (QLineEdit* edit : {ui->edit_width, ui->edit_height}) {
        // An empty field does not satisfy the validator, so Enter reports nothing there; leaving
        // the field still does, through eventFilter.
        edit->setValidator(new QIntValidator(0, largest_typed_size, this));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::returnPressed, this, &record_desktop_box::on_edit_change);
    }
    connect(ui->btn_full, &QPushButton::clicked, this, &record_desktop_box::choose_full);
    connect(ui->btn_custom, &QPushButton::clicked, this, [this] {
        set_full_style(false);
        emit sig_click_record_type(false);
    });
    connect(ui->btn_lock, &QPushButton::clicked, this, [this] {
        m_locked = !m_locked;
        update_lock_style();
    });
    connect(ui->btn_open, &switch_btn::switchBtnStatu, this, &record_desktop_box::on_is_record_desktop);
}

record_desktop_box::~record_desktop_box() = default;

void record_desktop_box::load_screens(const QRect& area)
{
    m_area = area;
    set_full_style(area.size() == dotted_range_box::monitor_of(area).size());
    const QSignalBlocker blocker(ui->com_desktop);
    ui->com_desktop->clear();
    // Only monitors that our windows can reach are offered: the frame, the bar and the webcam go there.
    int number = 0;
    for (const platform::monitor_info& monitor : platform::recordable_monitors())
        ui->com_desktop->addItem(tr("screen %1").arg(++number), monitor.index);
    // With no monitor under the centre, or one that is not offered, the index is -1 and the list
    // shows no choice.
    const std::optional<platform::monitor_info> holder = platform::monitor_under(area.center());
    ui->com_desktop->setCurrentIndex(holder ? ui->com_desktop->findData(holder->index) : -1);
    fit_screen_list();
}

void record_desktop_box::fit_screen_list()
{
    // The list keeps its right edge and grows to the left, into what room its label's text leaves, until its
    // screens' names show whole.
    QComboBox* list = ui->com_desktop;
    QLabel* label = ui->lab_select_desktp;
    // Taken once, as the calls that follow change the geometry that the form gave.
    if (m_list_form.isNull())
        m_list_form = list->geometry();
    // A style sheet's font takes effect with polishing, and the widths below are measured with it.
    list->ensurePolished();
    label->ensurePolished();
    const int least_left = label->x() + label->fontMetrics().horizontalAdvance(label->text()) + label_gap;
    // max keeps the upper bound from falling below the lower one, which std::clamp requires. With
    // the form's list at x 200 and 80 wide, and a label at x 20 with 100 of text, least_left is
    // 126 and most is 280 - 126 = 154; a hint of 120 then puts the list at x 160.
    const int most = std::max(m_list_form.width(), m_list_form.right() + 1 - least_left);
    const int width = std::clamp(list->sizeHint().width(), m_list_form.width(), most);
    list->setGeometry(m_list_form.right() + 1 - width, m_list_form.y(), width, m_list_form.height());
    label->resize(std::max(0, list->x() - label_gap - label->x()), label->height());
}

void record_desktop_box::set_area_size(const QRect& rect)
{
    show_size(rect.size());
}

void record_desktop_box::show_size(QSize size)
{
    ui->edit_width->setText(QString::number(size.width()));
    ui->edit_height->setText(QString::number(size.height()));
    // Only sizes are compared, and against the monitor of the area last loaded; load_screens sets
    // the mark afresh for a new one.
    set_full_style(size == dotted_range_box::monitor_of(m_area).size());
}

bool record_desktop_box::is_open() const
{
    return ui->btn_open->status();
}

void record_desktop_box::set_open(bool open)
{
    ui->btn_open->set_status(open);
}

void record_desktop_box::watch_global_clicks(bool listen)
{
    // Without this, listening twice would connect twice, and one press would choose Full twice.
    disconnect(m_global_clicks);
    if (listen) {
        m_global_clicks =
            connect(global_filter::instance(), &global_filter::clicked, this, &record_desktop_box::on_global_press);
    }
}

void record_desktop_box::choose_full()
{
    show_size(dotted_range_box::monitor_of(m_area).size());
    emit sig_click_record_type(true);
}

void record_desktop_box::on_global_press(QPoint point)
{
    const QPushButton* button = ui->btn_full;
    // A minimised window's children still count as visible, so that is asked separately.
    if (!button->isVisible() || !button->isEnabled() || window()->isMinimized() ||
        !button->rect().contains(button->mapFromGlobal(point)))
        return;
    // A press on the button itself is an ordinary click, and one on any other window is not meant for it.
    if (!QApplication::activePopupWidget() && qobject_cast<dotted_range_box*>(QApplication::widgetAt(point)))
        choose_full();
}

void record_desktop_box::on_edit_change()
{
    // The frame's own monitor bounds it, which may be smaller or larger than the primary one.
    const QSize screen = dotted_range_box::monitor_of(m_area).size();
    // An empty field reads as 0 and is raised to least_area_side; 5000 typed on a monitor 1920
    // wide becomes 1920.
    const QSize size(qBound(least_area_side, ui->edit_width->text().toInt(), screen.width()),
                     qBound(least_area_side, ui->edit_height->text().toInt(), screen.height()));
    show_size(size);
    emit sig_change_dotted_size(size.width(), size.height());
}

void record_desktop_box::on_is_record_desktop(bool open)
{
    // Whichever way the switch goes, the lock starts open.
    m_locked = false;
    update_lock_style();
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->btn_full, ui->btn_custom, ui->com_desktop, ui->btn_lock})
        control->setEnabled(open);
    emit sig_enable_record_desktop(open);
}

void record_desktop_box::set_full_style(bool full)
{
    set_style_state(ui->btn_full, "chosen", full);
    set_style_state(ui->btn_custom, "chosen", !full);
}

void record_desktop_box::update_lock_style()
{
    ui->edit_width->setEnabled(is_open() && !m_locked);
    ui->edit_height->setEnabled(is_open() && !m_locked);
    set_style_state(ui->btn_lock, "locked", m_locked);
}

bool record_desktop_box::eventFilter(QObject* watched, QEvent* event)
{
    // Reports on each loss of focus, even where the size has not changed.
    if (event->type() == QEvent::FocusOut)
        on_edit_change();
    return source_card::eventFilter(watched, event);
}

void record_desktop_box::retranslate()
{
    ui->retranslateUi(this);
    // These items were added in code, so retranslateUi does not reach them; row + 1 repeats the
    // numbering of load_screens.
    for (int row = 0; row < ui->com_desktop->count(); ++row)
        ui->com_desktop->setItemText(row, tr("screen %1").arg(row + 1));
    fit_screen_list();
    const int text_width = ui->btn_custom->fontMetrics().horizontalAdvance(ui->btn_custom->text());
    // A text 50 wide leaves the button at 68; one 70 wide makes it 78.
    ui->btn_custom->setFixedWidth(qMax(choice_width, text_width + choice_padding));
}
