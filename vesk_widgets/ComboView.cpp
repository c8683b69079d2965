/*
 * Takes QListView's own options and changes only the alignments and the side of the icon, so that
 * everything else keeps the list's defaults.
 */
#include "vesk_widgets/ComboView.h"

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem options = QListView::viewOptions();
    options.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    options.decorationAlignment = Qt::AlignRight | Qt::AlignCenter;
    options.decorationPosition = QStyleOptionViewItem::Right;
    return options;
}
