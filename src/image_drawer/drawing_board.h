#pragma once

#include <QGraphicsItem>

#include <memory>
#include <vector>

/// The drawings of one board with their undo history. It owns them all, and keeps the drawn ones in the scene.
class drawing_board
{
public:
    using item_list = std::vector<std::unique_ptr<QGraphicsItem>>;

    explicit drawing_board(QGraphicsScene* scene) : scene(scene) {}

    /// Adds a new drawing, after which the last Clear can no longer be undone.
    void add(std::unique_ptr<QGraphicsItem> item);
    /// Deletes the undone drawings. A badge among them gives its number back.
    void drop_redo_items();

    // Each of these answers whether the drawn items changed.
    bool undo();
    bool redo();
    bool clear();

    /// Puts the drawn items into the scene, or takes them out while the other board is shown.
    void set_shown(bool shown);
    /// Moves every item, also those that Undo or Redo may bring back.
    void shift(QPoint offset);

    const item_list& items() const { return done_items; }
    bool can_undo() const { return !done_items.empty() || !cleared_items.empty(); }
    bool can_redo() const { return !redo_items.empty(); }

private:
    QGraphicsScene* scene;
    item_list done_items;    ///< Oldest first.
    item_list redo_items;    ///< The last undone is last.
    item_list cleared_items; ///< What the last Clear removed.
};
