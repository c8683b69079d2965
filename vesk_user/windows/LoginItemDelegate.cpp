#include "vesk_user/windows/LoginItemDelegate.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int cross_side = 12;
constexpr int cross_from_right = 30;

QRect cross_rect(const QRect& row, int height)
{
    return {row.left() + row.width() - cross_from_right, row.top() + (row.height() - height) / 2, cross_side,
            cross_side};
}

} // namespace

void LoginItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    QIcon(":/image/download_tips_close.png").paint(painter, cross_rect(option.rect, cross_side));
}

bool LoginItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // The hit area lies a little lower than the drawn cross.
    const QRect hit = cross_rect(option.rect, cross_side - 3);
    if (event->type() == QEvent::MouseButtonPress && hit.contains(static_cast<QMouseEvent*>(event)->pos())) {
        // The row is gone once this returns: nothing else may see its index.
        emit deleteItem(index);
        return true;
    }
    if (event->type() == QEvent::MouseMove && option.widget) {
        auto* view = const_cast<QWidget*>(option.widget);
        view->setCursor(hit.contains(static_cast<QMouseEvent*>(event)->pos()) ? Qt::PointingHandCursor
                                                                              : Qt::ArrowCursor);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
