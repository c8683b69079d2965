#pragma once

#include "platform/desktop/window_drag.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QMenu;

namespace Ui {
class pin_canvasClass;
}

/// A screenshot pinned above the other windows. It can be dragged, zoomed and copied, and deletes itself on closing.
class pin_canvas : public QWidget
{
    Q_OBJECT

public:
    /// Room for the shadow on every side of the picture.
    static constexpr int margin = 15;

    explicit pin_canvas(const QPixmap& pixmap, QWidget* parent = nullptr);
    ~pin_canvas() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show_context_menu(QPoint position);
    void fill_zoom_menu(QMenu* menu);
    void on_check_menu_zoom(int percent);
    void set_top_most(bool on_top);
    void set_zoom(int percent);
    void show_zoom_label();

    const std::unique_ptr<Ui::pin_canvasClass> ui;
    const QPixmap pixmap;
    platform::window_drag drag;
    QTimer hide_timer; ///< Hides the zoom label.
    int zoom = 100;
    int menu_zoom = 100; ///< The last choice in the Zoom menu; the wheel does not change it.
    bool top_most = true;
};
