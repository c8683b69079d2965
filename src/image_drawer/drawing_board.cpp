/*
 * Keeps the undo history by moving drawings between three lists, which own them in turn while the
 * scene merely shows the done ones. Undo and Redo move one item at a time, whereas Clear sets the
 * whole board aside and the next Undo brings it back in one step.
 */
#include "drawing_board.h"

#include "items/YGraphicsItem.h"

#include <QGraphicsScene>

using namespace Y_Image_Drawer_GUI;

namespace {

// The list must not be empty. The pointer stays valid, since the item only changes its owner.
QGraphicsItem* move_last(drawing_board::item_list& from, drawing_board::item_list& to)
{
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back().get();
}

} // namespace

void drawing_board::add(std::unique_ptr<QGraphicsItem> item)
{
    cleared_items.clear();
    scene->addItem(item.get());
    done_items.push_back(std::move(item));
}

void drawing_board::drop_redo_items()
{
    for (const auto& item : redo_items) {
        // With the counter at 5, two undone badges bring it to 3.
        if (dynamic_cast<YGraphicsItem&>(*item).draw_type == draw_badge)
            set_tip_counter(tip_counter - 1);
    }
    redo_items.clear();
}

bool drawing_board::undo()
{
    if (!cleared_items.empty()) {
        // done_items is empty here, because clear() emptied it and add() discards cleared_items,
        // so nothing is lost.
        done_items = std::exchange(cleared_items, {});
        set_shown(true);
        return true;
    }
    if (done_items.empty())
        return false;
    scene->removeItem(move_last(done_items, redo_items));
    return true;
}

bool drawing_board::redo()
{
    if (redo_items.empty())
        return false;
    scene->addItem(move_last(redo_items, done_items));
    return true;
}

bool drawing_board::clear()
{
    drop_redo_items();
    // A Clear on an empty board keeps what the previous one set aside.
    if (done_items.empty())
        return false;
    // Works on done_items, so it must precede the exchange.
    set_shown(false);
    cleared_items = std::exchange(done_items, {});
    return true;
}

void drawing_board::set_shown(bool shown)
{
    for (const auto& item : done_items) {
        if (shown)
            scene->addItem(item.get());
        else
            scene->removeItem(item.get());
    }
}

void drawing_board::shift(QPoint offset)
{
    for (const item_list* list : {&done_items, &redo_items, &cleared_items}) {
        for (const auto& item : *list)
            dynamic_cast<YGraphicsItem&>(*item).shift(offset);
    }
}
