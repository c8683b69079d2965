#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

#include <memory>

namespace Ui {
class capture_range_barClass;
}

/// The bar in the dashed frame's corner: the area's size, three presets, the region picker and the whole screen.
class capture_range_bar : public base_wgt
{
    Q_OBJECT

public:
    explicit capture_range_bar(QWidget* parent = nullptr);
    ~capture_range_bar() override;

    /// Also clears the choice of a preset, so that the same one can be chosen again.
    void set_size_text(int width, int height);
    /// The bar without its shadow, with the edge that stands in for it.
    QRegion body_region() const;

signals:
    void sig_reset_full_screen();
    void sig_reset_capture();
    void sig_set_dotted_size(int w, int h);

protected:
    void changeEvent(QEvent* event) override;
    // Presses end here; the frame must not take them for its own.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    void set_tool_tips();

    const std::unique_ptr<Ui::capture_range_barClass> ui;
};
