#pragma once

#include "vesk_widgets/export.h"

#include <QLabel>

/// A label that reports clicks.
class VESK_WIDGETS_EXPORT StdLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StdLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    /// After the release of any button that was pressed on the label, wherever the pointer is by then.
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
