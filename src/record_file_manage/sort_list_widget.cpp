#include "record_file_manage/sort_list_widget.h"

#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/custom_wgt/frameless.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "ui_sort_list_widget.h"

sort_list_widget::sort_list_widget(QWidget* parent) : QMenu(parent)
{
    Ui::sort_list_widgetClass ui;
    ui.setupUi(this);
    frameless::make_popup(this, ui.widget);
    m_rows = {{{sort_by_date, ui.date_widget, ui.date_icon, ui.data_name},
               {sort_by_name, ui.name_widget, ui.name_icon, ui.name},
               {sort_by_size, ui.size_widget, ui.size_icon, ui.size_name}}};
    for (const key_row& row : m_rows)
        row.widget->installEventFilter(this);
    mark_current();
}

QSize sort_list_widget::sizeHint() const
{
    // QMenu would measure its actions, and there are none.
    return layout()->sizeHint().expandedTo(minimumSize());
}

bool sort_list_widget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    for (const key_row& row : m_rows) {
        if (row.widget == watched)
            choose(row.key);
    }
    return false;
}

void sort_list_widget::choose(sort_type key)
{
    m_descending = key != m_sort || !m_descending;
    m_sort = key;
    mark_current();
    emit sig_check_action(m_sort, m_descending);
}

void sort_list_widget::mark_current()
{
    const QIcon arrow(m_descending ? ":/image/file_manage/icon_down_h.png" : ":/image/file_manage/icon_up_h.png");
    for (const key_row& row : m_rows) {
        row.icon->setPixmap(row.key == m_sort ? arrow.pixmap(row.icon->maximumSize()) : QPixmap());
        set_style_state(row.text, "current", row.key == m_sort);
    }
}
