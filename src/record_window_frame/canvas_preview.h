#pragma once

#include "canvas_display.h"
#include "preview_geometry.h"

#include <QVector>

#include <mutex>

class obs_display_widget;
class source_popup_menu;
using obs_sceneitem_t = struct obs_scene_item;
using gs_texture_t = struct gs_texture;
using gs_vertbuffer_t = struct gs_vertex_buffer;

/// The live canvas on which the chosen windows, the items of the engine's scene, are arranged with the mouse: a click
/// selects, Ctrl+click toggles, a drag moves the selection or, by a handle, resizes an item (crops it with Alt), a drag
/// from an empty spot selects what it touches, and a right click offers the source menu. The selection is the items'
/// own flag in libobs.
class canvas_preview : public canvas_display
{
    Q_OBJECT

public:
    explicit canvas_preview(obs_display_widget* canvas);
    ~canvas_preview() override;

    void set_editable(bool editable) { m_editable = editable; }
    bool is_editable() const { return m_editable; }

    /// On libobs's graphics thread, from the canvas's draw callback, at `scale` device pixels per canvas unit.
    void draw_overflow(float scale);
    void draw_editing(float scale);

    /// A source menu action for the window that was selected at the right click.
    static void on_menu_action(const QString& window, const QString& action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Item with a reference held, or none.
    class item_ref
    {
    public:
        item_ref() = default;
        explicit item_ref(obs_sceneitem_t* item);
        item_ref(const item_ref& other) : item_ref(other.m_item) {}
        item_ref& operator=(item_ref other)
        {
            std::swap(m_item, other.m_item);
            return *this;
        }
        ~item_ref();
        obs_sceneitem_t* get() const { return m_item; }
        explicit operator bool() const { return m_item != nullptr; }

    private:
        obs_sceneitem_t* m_item = nullptr;
    };

    QPointF scene_pos(const QMouseEvent* event) const;
    QPointF view_point(const QMouseEvent* event) const;
    /// Device pixels per canvas unit over the ratio: logical pixels per canvas unit.
    double logical_scale() const;
    QSizeF canvas_size() const;

    item_ref item_at(QPointF pos, bool select_below) const;
    bool selected_item_at(QPointF pos) const;
    void select_only_at(QPointF pos);
    void toggle_select_at(QPointF pos);
    void click_select(QPointF pos);
    void pick_handle(QPointF view_point);
    void update_handle_cursor(quint32 handle);
    void collect_box_items(QPointF start, QPointF pos);
    void open_menu(const QMouseEvent* event);

    void move_selected(QPointF pos);
    void stretch_item(QPointF pos);
    void crop_item(QPointF pos);

    void release_graphics();

    obs_display_widget* const m_canvas;
    bool m_editable = true;
    bool m_pressed = false;
    bool m_dragged = false;
    bool m_press_on_selected = false;
    bool m_crop_mode = false;
    bool m_rubber_band = false;
    QPointF m_press_pos;
    QPointF m_applied_offset;
    item_ref m_drag_item;
    preview_geometry::drag_frame m_drag;

    std::mutex m_lists_mutex; ///< Guards the two lists, which the graphics thread reads.
    QVector<obs_sceneitem_t*> m_hover_items;
    QVector<obs_sceneitem_t*> m_modifier_selection;

    // Graphics thread, made on first use.
    const QByteArray m_overflow_path;
    gs_texture_t* m_overflow_texture = nullptr;
    gs_vertbuffer_t* m_unit_square = nullptr;

    source_popup_menu* m_menu = nullptr;
};
