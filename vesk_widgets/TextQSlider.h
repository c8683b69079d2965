#pragma once

#include "vesk_widgets/export.h"

#include <QSlider>

/// A slider, for horizontal use, that jumps to a press and writes its value under the handle.
class VESK_WIDGETS_EXPORT TextQSlider : public QSlider
{
    Q_OBJECT

public:
    explicit TextQSlider(QWidget* parent = nullptr) : QSlider(parent) {}

    void showText(bool show);

signals:
    /// A press made the slider jump to the value `pos`.
    void sliderClicked(int pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double span() const { return double(maximum()) - minimum(); }

    bool m_showText = true;
};
