#pragma once

#include "vesk_widgets/export.h"

#include <QWidget>

/// A plain widget that draws its style-sheet background and turns its common events into signals.
class VESK_WIDGETS_EXPORT StdWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StdWidget(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    /// After the release of any button.
    void sClicked();
    void resized(QResizeEvent* event);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
