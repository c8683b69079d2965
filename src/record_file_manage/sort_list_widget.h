#pragma once

#include "utils/global_define.h"

#include <QMenu>

#include <array>

class QLabel;

/// The media list's sort menu. A press on the current key reverses it; any other key starts in descending order.
class sort_list_widget : public QMenu
{
    Q_OBJECT

public:
    using sort_type = ::sort_type;

    explicit sort_list_widget(QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    void sig_check_action(sort_type sort, bool desc);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct key_row {
        sort_type key;
        QWidget* widget;
        QLabel* icon;
        QLabel* text;
    };

    void choose(sort_type key);
    void mark_current();

    std::array<key_row, 3> m_rows{};
    sort_type m_sort = sort_by_date;
    bool m_descending = true;
};
