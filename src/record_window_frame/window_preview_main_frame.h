#pragma once

#include "window_info_item.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class choose_empty_tip_widget;
class obs_display_widget;

namespace Ui {
class window_preview_main_frame;
}

/// Takes every window, chosen for one window or for the canvas, out of the engine's scene.
void remove_all_window_sources();

/// Where the user picks what a window recording records: one window ("Single") or several laid out on a canvas of a
/// chosen size ("Multiple"), with the engine's output live beside the tiles. A press on a tile changes the engine's
/// scene at once. Leaving it throws the choice away and brings the main window back.
class window_preview_main_frame : public QMainWindow
{
    Q_OBJECT

public:
    explicit window_preview_main_frame(QWidget* parent = nullptr);
    ~window_preview_main_frame() override;

    /// Fills the chooser anew once the present event has been handled. Call it before every showing.
    void prepare_open();
    /// What its Record button does: it closes, and asks for a recording of what is chosen, or of the screen.
    void record();

signals:
    /// The engine's canvas is sized and its window sources are in place. The items are valid during the emission.
    void sig_start_window_record(bool single_record, QList<window_info_item*> list);
    void sig_start_fullscreen_record();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void opening_reset();
    void on_check_table();
    void on_quit();
    void on_click_refresh_button();
    void on_video_width_height_change();
    void on_show_display_widget(bool show);

    void refresh_single();
    void refresh_multiple();
    void load_windows();
    void set_tab_styles(bool single_selected);
    void show_empty_hint();
    void fit_to_container();
    QSize typed_canvas_size() const;
    /// Sizes the canvas and fits the preview to it. False when the engine refused the size.
    bool reset_canvas(QSize size);

    const std::unique_ptr<Ui::window_preview_main_frame> ui;
    obs_display_widget* m_canvas = nullptr;
    QPointer<choose_empty_tip_widget> m_empty_hint;
    bool m_dragging = false;
    QPoint m_drag_offset;
};
