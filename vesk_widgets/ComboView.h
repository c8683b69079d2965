#pragma once

#include "vesk_widgets/export.h"

#include <QListView>

/// The list of a drop-down: texts at the left, icons at the right end of their rows.
class VESK_WIDGETS_EXPORT ComboView : public QListView
{
protected:
    QStyleOptionViewItem viewOptions() const override;
};
