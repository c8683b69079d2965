/*
 * Lays out window tiles in a two-column grid and passes each press on to the engine. add_item()
 * gives a tile its item, resizes the content and places the tile. A press then comes back through
 * on_item_checked(), which changes the engine's scene and reports whether there is something to
 * preview. The order of m_tiles is the grid order, so a tile's index alone fixes its place.
 * check_by_window() changes the tile and makes no call to the engine.
 */
#include "WindowTablewidget.h"

#include "WindowTableItemwidget.h"
#include "record_sdk/obs_manage.h"
#include "ui_WindowTablewidget.h"

namespace {

constexpr int left_column = 1;
constexpr int right_column = 190;
constexpr int row_pitch = 158;
constexpr int content_width = 368;
constexpr int least_content_height = 500;
constexpr int capture_method = 2;

} // namespace

QPoint window_tile_position(int index)
{
    // Even indexes go left and odd ones right: index 3 lands at x 190, y 158.
    return {index % 2 == 0 ? left_column : right_column, index / 2 * row_pitch};
}

QSize window_grid_content_size(int count)
{
    // An odd count still takes a full row: 7 tiles need 4 rows and 632 in height, while 3 tiles
    // need 316 and get 500.
    const int rows = (count + 1) / 2;
    return {content_width, std::max(rows * row_pitch, least_content_height)};
}

WindowTablewidget::WindowTablewidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::WindowTablewidget>())
{
    ui->setupUi(this);
    ui->scrollArea->setFrameShape(QFrame::NoFrame);
}

WindowTablewidget::~WindowTablewidget() = default;

void WindowTablewidget::add_item(std::unique_ptr<window_info_item> item)
{
    auto* tile = new WindowTableItemwidget(ui->scroll_widget);
    tile->set_item(std::move(item));
    m_tiles.append(tile);
    const int count = m_tiles.size();
    ui->scroll_widget->setFixedSize(window_grid_content_size(count));
    tile->move(window_tile_position(count - 1));
    tile->show();
    connect(tile, &WindowTableItemwidget::sig_check_itemwidget, tile,
            [this](WindowTableItemwidget* pressed) { on_item_checked(pressed); });
}

void WindowTablewidget::clear_items()
{
    for (WindowTableItemwidget* tile : qAsConst(m_tiles)) {
        // A press on one of these tiles may still be running, so each is hidden now and deleted
        // later.
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
}

bool WindowTablewidget::check_by_window(bool checked, const QString& window)
{
    for (WindowTableItemwidget* tile : qAsConst(m_tiles)) {
        if (tile->item()->window == window) {
            tile->set_checked(checked);
            return true;
        }
    }
    return false;
}

QList<window_info_item*> WindowTablewidget::checked_items() const
{
    QList<window_info_item*> checked;
    for (const WindowTableItemwidget* tile : m_tiles) {
        if (tile->item()->checked)
            checked.append(tile->item());
    }
    return checked;
}

void WindowTablewidget::on_item_checked(WindowTableItemwidget* tile)
{
    obs_manage* engine = obs_manage::instance();
    const window_info_item* item = tile->item();
    if (m_multiple) {
        tile->set_checked(item->checked);
        if (item->checked)
            engine->add_window_source(item->window, false, capture_method, true);
        else
            engine->remove_window_source(item->window, false);
        const bool any = std::any_of(m_tiles.cbegin(), m_tiles.cend(), [](auto* other) { return other->is_checked(); });
        emit sig_show_display_widget(any);
        return;
    }

    // The pressed tile ends up checked even if the press had just unchecked it, so a press in this
    // mode cannot leave the grid without a checked tile.
    for (WindowTableItemwidget* other : qAsConst(m_tiles))
        other->set_checked(other == tile);
    for (const QString& window : engine->single_window_sources().keys())
        engine->remove_window_source(window, true);
    engine->add_window_source(item->window, true, capture_method, true);
    engine->fit_item_to_screen(item->window, true);
    emit sig_show_display_widget(true);
}
