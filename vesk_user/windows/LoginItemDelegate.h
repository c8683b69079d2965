#pragma once

#include <QStyledItemDelegate>

/// Draws a small cross at the right end of each remembered address; a press on it asks for the row's deletion.
class LoginItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LoginItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void deleteItem(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
