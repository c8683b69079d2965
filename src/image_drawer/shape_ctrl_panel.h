#pragma once

#include "shape_option.h"
#include "ui_common_component/custom_wgt/base_wgt.h"

#include <QMap>
#include <QPointer>

#include <memory>

class color_ctrl_pannel;
class QButtonGroup;
class QLayout;

namespace Ui {
class shape_ctrl_panelClass;
}

/// The annotation tool bar: a floating column of tools and commands. It only reports choices; the canvas draws.
class shape_ctrl_panel : public base_wgt
{
    Q_OBJECT

public:
    explicit shape_ctrl_panel(QWidget* parent = nullptr);
    ~shape_ctrl_panel() override;

    /// Acts like a click on the Mouse cursor tool.
    void select_mouse_cursor();
    /// Shows or hides the bar together with the colour panel of its tool.
    void set_panel_visible(bool visible);
    void hide_panel() { set_panel_visible(false); }
    void set_undo_redo_enabled(bool undo, bool redo, bool clear);
    void set_mosaic_visible(bool visible);
    void set_pin_visible(bool visible);
    void set_white_board_visible(bool visible);
    /// Emits nothing.
    void uncheck_white_board();
    /// Keeps the bar and its colour panels on `area` (the screen, in desktop coordinates): the column as designed
    /// where it fits, else a tighter column, else as many columns as its height needs.
    void fit_to(const QRect& area);

signals:
    void sig_darw_shape_option(shape_option option, QColor color, int size);

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void set_tool_tips();
    void on_tool_clicked(int option);
    void on_color_chosen(QColor color, int size);
    void show_color_panel();
    void place_color_panel();
    /// Lays the shown items out anew for `fit_area`.
    void arrange();
    /// The panel of the current tool; null for the Mouse cursor.
    color_ctrl_pannel* current_color_panel() const;

    const std::unique_ptr<Ui::shape_ctrl_panelClass> ui;
    QButtonGroup* const tools; ///< The ids are shape_option values.
    /// Each tool keeps its own colour and size in a panel made at its first use. They are siblings of the bar.
    QMap<shape_option, QPointer<color_ctrl_pannel>> color_panels;
    shape_option current_option = option_mouse;
    /// The items of the column, in their order; hidden ones take no place.
    QList<QWidget*> items;
    QSize designed_size;
    QRect fit_area;
    /// Whether the column stands as designed; the colour panels' places are made for it.
    bool as_designed = true;
};
