#pragma once

#include "image_drawer/shape_option.h"
#include "record_control_bar/record_types.h"

#include <QWidget>

class record_control_bar;
class shape_ctrl_panel;

/// Carries the control bar and the annotation tool bar of a screen recording, above all windows and out of the picture.
/// It spans the screen of the recording but is cut to its bar, so that everything else takes clicks. Delete it with
/// deleteLater().
class full_screen_ontop_hint : public QWidget
{
    Q_OBJECT

public:
    /// The parent is the annotation canvas.
    explicit full_screen_ontop_hint(QWidget* parent = nullptr);

    /// Creates and starts the bar of the recording that is being written to `path`.
    void create_control_bar(const QString& path);
    void create_shape_panel(bool visible);

    // Each of these skips a bar or tool bar that has not been created.

    /// Shows the tool bar, with the Mouse cursor tool, or hides it; the Annotate button follows.
    void set_annotation_active(bool active);
    void set_control_bar_visible(bool visible);
    void set_undo_redo_state(bool undo, bool redo, bool clear);
    /// In desktop coordinates.
    void move_control_bar(QPoint position);
    /// Where the bar's body lies, in desktop coordinates; empty without a bar.
    QRect control_bar_rect() const;
    /// Its screen has moved by that much, and the bars go with it.
    void follow_monitor(QPoint by);
    void stop_record();

signals:
    void sig_darw_shape_option(shape_option option, QColor color, int size);
    void sig_is_show_white_board(bool visible);
    void sig_record_ctrl_operator_type(record_control_type type);
    void sig_visible_spotlight(bool visible, float ratio);
    void sig_spotlight_size(float size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_shape_option(shape_option option, QColor color, int size);
    void cut_to_bar();

    shape_ctrl_panel* tool_bar = nullptr;
    record_control_bar* control_bar = nullptr;
    bool translucent;
};
