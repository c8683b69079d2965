#pragma once

#include "window_info_item.h"

#include <QList>
#include <QWidget>

#include <memory>

class WindowTableItemwidget;

namespace Ui {
class WindowTablewidget;
}

/// Where the tile with this index (from 0) goes in the grid's two columns.
QPoint window_tile_position(int index);
/// The size of the grid's content for this many tiles.
QSize window_grid_content_size(int count);

/// A scrolling grid of window tiles. A press on a tile at once puts the window into the engine's scene or takes it out.
/// In single-check mode one tile is checked at a time; in multiple-check mode any number.
class WindowTablewidget : public QWidget
{
    Q_OBJECT

public:
    explicit WindowTablewidget(QWidget* parent = nullptr);
    ~WindowTablewidget() override;

    void add_item(std::unique_ptr<window_info_item> item);
    /// The tiles, and their items, go once the present event has been handled.
    void clear_items();
    void set_multiple(bool multiple) { m_multiple = multiple; }
    /// Checks or unchecks the tile of a window. False when no tile shows it.
    bool check_by_window(bool checked, const QString& window);
    /// In grid order.
    QList<window_info_item*> checked_items() const;
    int count() const { return m_tiles.size(); }

signals:
    /// After every press: whether there is anything to preview.
    void sig_show_display_widget(bool show);

private:
    void on_item_checked(WindowTableItemwidget* tile);

    const std::unique_ptr<Ui::WindowTablewidget> ui;
    QList<WindowTableItemwidget*> m_tiles;
    bool m_multiple = false;
};
