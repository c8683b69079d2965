#pragma once

#include <QStyledItemDelegate>

/// Gives every cell one size and paints nothing, for a list whose rows are widgets.
class custom_delegate : public QStyledItemDelegate
{
public:
    custom_delegate(const QSize& size, QObject* parent) : QStyledItemDelegate(parent), m_size(size) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_size; }
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}

private:
    QSize m_size;
};
