/*
 * Keeps a window capture source and its scene item for each window text, owned by m_feeds. add
 * creates the pair and puts it into the scene; showing, placing and reordering find the item again
 * through item_of and skip a window that has none. list_windows needs no feeds: it asks a
 * throwaway source what could be captured.
 */
#include "record_sdk/window_feeds.h"

namespace {

// Counts up over all calls, so a window added again gets a fresh name.
QByteArray next_source_name()
{
    static int counter = 0;
    return QByteArray::number(counter++);
}

obs_order_movement to_order_movement(int move)
{
    switch (move) {
    case window_move_up:
        return OBS_ORDER_MOVE_UP;
    case window_move_down:
        return OBS_ORDER_MOVE_DOWN;
    case window_move_bottom:
        return OBS_ORDER_MOVE_BOTTOM;
    // Any number without a case of its own counts as a move to the top.
    default:
        return OBS_ORDER_MOVE_TOP;
    }
}

} // namespace

window_feeds::window_feeds(obs_scene_t* scene) : m_scene(scene) {}

void window_feeds::list_windows(obs_window_list* out)
{
    // Private and in no scene: it exists only to have its property lists read. The entries are
    // added to whatever out already holds.
    const OBSSourceAutoRelease probe = obs_source_create_private(deskmedia::id::window_capture, "window-test", nullptr);
    const obs_properties_ptr properties(obs_source_properties(probe));
    for_each_list_item(properties.get(), deskmedia::key::window, [out](obs_property_t* list, size_t index) {
        out->windows.insert(obs_property_list_item_name(list, index), obs_property_list_item_string(list, index));
    });
    for_each_list_item(properties.get(), deskmedia::key::method, [out](obs_property_t* list, size_t index) {
        out->methods.insert(obs_property_list_item_name(list, index),
                            static_cast<int>(obs_property_list_item_int(list, index)));
    });
    // The handle comes as hexadecimal text: "1A2B" is stored as 6699, and text that is no number
    // as 0.
    for_each_list_item(properties.get(), deskmedia::key::hwnd, [out](obs_property_t* list, size_t index) {
        out->hwnds.insert(obs_property_list_item_name(list, index),
                          QByteArray(obs_property_list_item_string(list, index)).toULongLong(nullptr, 16));
    });
}

obs_window_sources window_feeds::sources() const
{
    obs_window_sources result;
    for (const auto& [window, entry] : m_feeds)
        result.insert(window, {entry.source, entry.item.get()});
    return result;
}

void window_feeds::add(const QString& window, int method, bool capture_cursor)
{
    // A window added twice gets its new method and cursor choice from a fresh source, and its old
    // item goes first.
    remove(window);

    const OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_int(settings, deskmedia::key::method, method);
    obs_data_set_int(settings, "priority", 0);
    obs_data_set_bool(settings, deskmedia::key::capture_cursor, capture_cursor);
    obs_data_set_string(settings, deskmedia::key::window, qUtf8Printable(window));

    feed& added = m_feeds[window];
    added.source = obs_source_create(deskmedia::id::window_capture, next_source_name().constData(), settings, nullptr);
    added.item.reset(obs_scene_add(m_scene, added.source));
}

void window_feeds::remove(const QString& window)
{
    // Destroys the item before its source and the canvas last, the reverse of their order in feed.
    m_feeds.erase(window);
}

bool window_feeds::set_visible(const QString& window, bool visible)
{
    obs_sceneitem_t* item = item_of(window);
    if (item)
        obs_sceneitem_set_visible(item, visible);
    return item != nullptr;
}

void window_feeds::bound_by_canvas(const QString& window, obs_bounds_type bounds)
{
    if (obs_sceneitem_t* item = item_of(window))
        place_on_canvas(item, bounds);
}

void window_feeds::reset_transform(const QString& window)
{
    obs_sceneitem_t* item = item_of(window);
    if (!item)
        return;
    const obs_sceneitem_crop no_crop{};
    // Groups the placing and the crop into one transform update, so the end call has to follow on
    // every path from here.
    obs_sceneitem_defer_update_begin(item);
    place_on_canvas(item, OBS_BOUNDS_NONE);
    obs_sceneitem_set_crop(item, &no_crop);
    obs_sceneitem_defer_update_end(item);
}

void window_feeds::reorder(const QString& window, int move)
{
    if (obs_sceneitem_t* item = item_of(window))
        obs_sceneitem_set_order(item, to_order_movement(move));
}

QString window_feeds::first_selected() const
{
    // Goes by the order of the window texts, so of several selected windows the first in that
    // order wins.
    for (const auto& [window, entry] : m_feeds) {
        if (obs_sceneitem_selected(entry.item.get()))
            return window;
    }
    return {};
}

obs_sceneitem_t* window_feeds::item_of(const QString& window) const
{
    const auto found = m_feeds.find(window);
    return found == m_feeds.end() ? nullptr : found->second.item.get();
}
