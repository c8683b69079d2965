/*
 * Lets the user select, move, stretch and crop scene items with the mouse, and draws their frames,
 * handles and overflow marker. The mouse handlers turn widget pixels into canvas units: a press
 * records the starting state, moves work from it, and the release settles the selection and clears
 * it. draw_overflow() and draw_editing() need an active graphics context. They may run on another
 * thread than the mouse handlers, so the hover list is shared under m_lists_mutex. Drawing takes
 * that mutex inside a scene walk, so a handler must not start a walk while holding it.
 */
#include "canvas_preview.h"

#include "obs_display_widget.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "record_sdk/obs_utils.h"
#include "source_popup_menu.h"

#include <graphics/matrix4.h>
#include <graphics/vec4.h>
#include <obs.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>

#include <cmath>

namespace {

using namespace preview_geometry;

constexpr double handle_radius = 6;       ///< Logical pixels.
constexpr double snap_pixels = 10;        ///< Device pixels.
constexpr float outline_thickness = 2.0f; ///< Display pixels.
constexpr float handle_size = 8.0f;
constexpr float overflow_tile = 96.0f; ///< Canvas units between repeats of the marker picture.

/// Calls visit(item) for each item of the scene, bottom first, until it answers false. Holds the scene meanwhile.
template <typename Visit>
void walk(obs_scene_t* scene, Visit visit)
{
    if (!scene)
        return;
    obs_scene_t* held = obs_scene_get_ref(scene);
    if (!held)
        return;
    // `param` leads the plain C callback back to visit. libobs keeps the scene locked during the
    // enumeration, which decides the order in which other locks may be taken.
    obs_scene_enum_items(
        held, [](obs_scene_t*, obs_sceneitem_t* item, void* param) { return (*static_cast<Visit*>(param))(item); },
        &visit);
    obs_scene_release(held);
}

// Both types multiply row vectors, so the rows carry over as they are. The box transform maps the
// unit square to the canvas: an upright item of 400 by 300 with its top left corner at (50, 20)
// has 400 and 300 on the diagonal and (50, 20) as its translation.
QTransform to_qt(const matrix4& m)
{
    return QTransform(m.x.x, m.x.y, m.y.x, m.y.y, m.t.x, m.t.y);
}

QTransform box_of(obs_sceneitem_t* item)
{
    matrix4 m;
    obs_sceneitem_get_box_transform(item, &m);
    return to_qt(m);
}

bool has_video(obs_sceneitem_t* item)
{
    return obs_source_get_output_flags(obs_sceneitem_get_source(item)) & OBS_SOURCE_VIDEO;
}

crop_sides crop_of(obs_sceneitem_t* item)
{
    obs_sceneitem_crop crop = {};
    obs_sceneitem_get_crop(item, &crop);
    return {crop.left, crop.top, crop.right, crop.bottom};
}

QSizeF source_size(obs_sceneitem_t* item)
{
    obs_source_t* source = obs_sceneitem_get_source(item);
    return QSizeF(obs_source_get_width(source), obs_source_get_height(source));
}

/// On the canvas.
QSizeF item_size(obs_sceneitem_t* item)
{
    // Bounds fix the size whatever the crop and scale. Otherwise a source 1920 wide, cropped by
    // 100 left and 20 right at scale 0.5, is (1920 - 120) * 0.5 = 900 wide.
    if (obs_sceneitem_get_bounds_type(item) != OBS_BOUNDS_NONE) {
        vec2 bounds;
        obs_sceneitem_get_bounds(item, &bounds);
        return QSizeF(bounds.x, bounds.y);
    }
    const QSizeF source = source_size(item);
    const crop_sides crop = crop_of(item);
    vec2 scale;
    obs_sceneitem_get_scale(item, &scale);
    // A crop beyond the picture leaves nothing, rather than wrapping round.
    return QSizeF(std::max(0.0, source.width() - crop.left - crop.right) * scale.x,
                  std::max(0.0, source.height() - crop.top - crop.bottom) * scale.y);
}

QVector<obs_sceneitem_t*> selected_items(obs_scene_t* scene)
{
    QVector<obs_sceneitem_t*> selected;
    walk(scene, [&](obs_sceneitem_t* item) {
        if (obs_sceneitem_selected(item))
            selected.append(item);
        return true;
    });
    return selected;
}

void set_colour(gs_eparam_t* parameter, float red, float green, float blue, float alpha)
{
    vec4 colour;
    vec4_set(&colour, red, green, blue, alpha);
    gs_effect_set_vec4(parameter, &colour);
}

void set_selection_colour(gs_eparam_t* parameter)
{
    set_colour(parameter, 1.0f, 0.49f, 0.22f, 1.0f);
}

void set_crop_colour(gs_eparam_t* parameter)
{
    set_colour(parameter, 0.0f, 1.0f, 0.0f, 1.0f);
}

void set_hover_colour(gs_eparam_t* parameter)
{
    set_colour(parameter, 0.0f, 0.0f, 0.0f, 0.0f);
}

void draw_strip(std::initializer_list<QPointF> points)
{
    gs_render_start(true);
    for (const QPointF& point : points)
        gs_vertex2f(float(point.x()), float(point.y()));
    // The saved buffer belongs to the caller, so it is destroyed after the draw. A count of 0
    // draws all its vertices.
    gs_vertbuffer_t* strip = gs_render_save();
    gs_load_vertexbuffer(strip);
    gs_draw(GS_TRISTRIP, 0, 0);
    gs_vertexbuffer_destroy(strip);
}

/// A band of `t` display pixels inside the box along one side, in item units.
void draw_side(float x1, float y1, float x2, float y2, float t, vec2 box_scale)
{
    // The band grows inwards: a side at 0 goes in the positive direction, one at 1 in the
    // negative. For the left side of a box 400 pixels wide, dx is 2 / 400 = 0.005 and dy is 0.
    const float y_side = y1 == y2 ? (y1 < 0.5f ? 1.0f : -1.0f) : 0.0f;
    const float x_side = x1 == x2 ? (x1 < 0.5f ? 1.0f : -1.0f) : 0.0f;
    const float dx = x_side * t / box_scale.x;
    const float dy = y_side * t / box_scale.y;
    draw_strip({{x1, y1}, {x1 + dx, y1 + dy}, {x2, y2}, {x2 + dx, y2 + dy}});
}

void draw_frame(float t, vec2 box_scale)
{
    const double a = t / box_scale.x;
    const double b = t / box_scale.y;
    draw_strip({{0, 0},
                {a, 0},
                {0, 1},
                {a, 1},
                {0, 1 - b},
                {1, 1},
                {1, 1 - b},
                {1 - a, 1},
                {1, 0},
                {1 - a, 0},
                {1, b},
                {0, 0},
                {0, b}});
}

/// An upright square of fixed size around a point of the item, with the unit square loaded.
void draw_handle(float x, float y)
{
    matrix4 current;
    gs_matrix_get(&current);
    // The point goes through the current matrix and the matrix is then reset, so neither the
    // item's scale nor its rotation reaches the square. A point that lands on (100, 50) gets a
    // square from (96, 46) to (104, 54).
    vec3 point;
    vec3_set(&point, x, y, 0.0f);
    vec3_transform(&point, &point, &current);
    gs_matrix_push();
    gs_matrix_identity();
    gs_matrix_translate(&point);
    gs_matrix_translate3f(-handle_size / 2, -handle_size / 2, 0.0f);
    gs_matrix_scale3f(handle_size, handle_size, 1.0f);
    gs_draw(GS_TRISTRIP, 0, 0);
    gs_matrix_pop();
}

} // namespace

// Holds a reference for its whole life, so a drag can go on using the item after the walk that
// found it. Null stands for no item.
canvas_preview::item_ref::item_ref(obs_sceneitem_t* item) : m_item(item)
{
    if (m_item)
        obs_sceneitem_addref(m_item);
}

canvas_preview::item_ref::~item_ref()
{
    if (m_item)
        obs_sceneitem_release(m_item);
}

canvas_preview::canvas_preview(obs_display_widget* canvas)
    : canvas_display(canvas)
    , m_canvas(canvas)
    , m_overflow_path((QCoreApplication::applicationDirPath() + "/overflow.png").toUtf8())
{
    setMouseTracking(true);
    connect(obs_manage::instance(), &obs_manage::sig_about_to_shut_down, this, &canvas_preview::release_graphics);
}

canvas_preview::~canvas_preview()
{
    release_graphics();
}

void canvas_preview::release_graphics()
{
    // The item reference has to go before the engine does. When the destructor comes here after a
    // shutdown, it finds both pointers null and returns without entering the graphics context.
    m_drag_item = item_ref();
    if (!m_overflow_texture && !m_unit_square)
        return;
    obs_enter_graphics();
    gs_texture_destroy(std::exchange(m_overflow_texture, nullptr));
    gs_vertexbuffer_destroy(std::exchange(m_unit_square, nullptr));
    obs_leave_graphics();
}

// Logical pixels per canvas unit, while scale() counts device pixels. With scale() 0.5 and ratio 2
// it is 0.25. An event at x 110 with offset_x() 20 is then at 110 - 10 = 100 in view_point() and
// at 400 in scene_pos().
double canvas_preview::logical_scale() const
{
    return double(m_canvas->scale()) / m_canvas->devicePixelRatioF();
}

QPointF canvas_preview::view_point(const QMouseEvent* event) const
{
    const double ratio = m_canvas->devicePixelRatioF();
    return QPointF(event->x() - m_canvas->offset_x() / ratio, event->y() - m_canvas->offset_y() / ratio);
}

QPointF canvas_preview::scene_pos(const QMouseEvent* event) const
{
    const double scale = logical_scale();
    return scale > 0 ? view_point(event) / scale : QPointF();
}

QSizeF canvas_preview::canvas_size() const
{
    // The leading colons are needed: inside the class, canvas_size() alone would call this method
    // again. Without a running engine the size is invalid.
    return obs_manage::instance()->is_running() ? QSizeF(::canvas_size()) : QSizeF();
}

canvas_preview::item_ref canvas_preview::item_at(QPointF pos, bool select_below) const
{
    obs_sceneitem_t* found = nullptr;
    // The walk goes bottom up, so without select_below the last hit, the topmost item, wins. With
    // it, the walk stops at a selected item and answers the hit just under it. For A, B, C stacked
    // from bottom to top, a selected C gives B and a selected B gives A. With A selected nothing
    // lies below, so the flag is dropped and C is found. Repeated clicks thus step down the stack
    // and start again at the top.
    walk(m_canvas->scene(), [&](obs_sceneitem_t* item) {
        if (!has_video(item) || !box_hit(box_of(item), pos))
            return true;
        if (select_below && obs_sceneitem_selected(item)) {
            if (found)
                return false;
            select_below = false;
        }
        found = item;
        return true;
    });
    return item_ref(found);
}

bool canvas_preview::selected_item_at(QPointF pos) const
{
    bool selected = false;
    walk(m_canvas->scene(), [&](obs_sceneitem_t* item) {
        selected = has_video(item) && obs_sceneitem_selected(item) && box_hit(box_of(item), pos);
        return !selected;
    });
    return selected;
}

void canvas_preview::select_only_at(QPointF pos)
{
    // Chosen before the walk, because item_at() reads the selection that the walk overwrites. An
    // empty spot gives null, which matches no item, so everything is deselected.
    const item_ref chosen = item_at(pos, true);
    walk(m_canvas->scene(), [&](obs_sceneitem_t* item) {
        obs_sceneitem_select(item, item == chosen.get());
        return true;
    });
}

void canvas_preview::toggle_select_at(QPointF pos)
{
    if (const item_ref item = item_at(pos, false))
        obs_sceneitem_select(item.get(), !obs_sceneitem_selected(item.get()));
}

void canvas_preview::click_select(QPointF pos)
{
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        toggle_select_at(pos);
    else
        select_only_at(pos);
}

// Takes logical pixels, as view_point() returns them, so that a handle is as easy to hit at any
// zoom: at a logical scale of 0.25 the radius of 6 becomes 24 canvas units.
void canvas_preview::pick_handle(QPointF view_point)
{
    const double scale = logical_scale();
    obs_sceneitem_t* found_item = nullptr;
    quint32 found_handle = 0;
    if (scale > 0) {
        const QPointF pos = view_point / scale;
        const double radius = handle_radius / scale;
        walk(m_canvas->scene(), [&](obs_sceneitem_t* item) {
            if (!has_video(item) || !obs_sceneitem_selected(item))
                return true;
            // There is no early stop: where handles of several selected items are in reach, the
            // topmost item's wins.
            if (const handle_find find = closest_handle(box_of(item), pos, radius); find.handle != 0) {
                found_item = item;
                found_handle = find.handle;
            }
            return true;
        });
    }
    m_drag_item = item_ref(found_item);
    m_drag = {};
    m_drag.handle = found_handle;
    if (!found_handle)
        return;

    // The state at the start of the drag. stretch_item() and crop_item() compute each step from it
    // and not from the item's present state, so rounding does not add up over many moves.
    // to_canvas holds just the box's origin and rotation; the size is kept apart in item_size.
    obs_sceneitem_t* item = m_drag_item.get();
    const QTransform box = box_of(item);
    m_drag.item_size = item_size(item);
    m_drag.to_canvas = QTransform().translate(box.dx(), box.dy()).rotate(obs_sceneitem_get_rot(item));
    m_drag.to_item = m_drag.to_canvas.inverted();
    m_drag.source = source_size(item);
    m_drag.crop = crop_of(item);
    vec2 scale_now;
    obs_sceneitem_get_scale(item, &scale_now);
    m_drag.scale = QPointF(scale_now.x, scale_now.y);
    m_drag.alignment = obs_sceneitem_get_alignment(item);
    m_drag.bounded = obs_sceneitem_get_bounds_type(item) != OBS_BOUNDS_NONE;
}

void canvas_preview::update_handle_cursor(quint32 handle)
{
    if (handle == 0 && cursor().shape() != Qt::OpenHandCursor)
        unsetCursor();
    if (cursor().shape() != Qt::ArrowCursor)
        return;
    if (handle != 0)
        setCursor(handle_cursor(handle));
}

void canvas_preview::collect_box_items(QPointF start, QPointF pos)
{
    QVector<obs_sceneitem_t*> touched;
    walk(m_canvas->scene(), [&](obs_sceneitem_t* item) {
        if (has_video(item) && obs_sceneitem_visible(item) && rubber_band_touches(box_of(item), start, pos))
            touched.append(item);
        return true;
    });
    // Taken only after the walk. draw_editing() takes this mutex while its walk has the scene
    // locked, so taking the two in the other order here could block both threads for good.
    const std::lock_guard<std::mutex> lock(m_lists_mutex);
    m_hover_items = touched;
}

void canvas_preview::open_menu(const QMouseEvent* event)
{
    const QString window = obs_manage::instance()->get_selected_window_source();
    if (window.isEmpty())
        return;
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new source_popup_menu(this);
    // The window's name is copied into the handler, so the action goes to the window that was
    // selected when the menu opened, even if the selection has changed since.
    connect(m_menu, &source_popup_menu::sig_click_action, m_menu,
            [window](const QString& action) { on_menu_action(window, action); });
    m_menu->show();
    m_menu->move(mapToGlobal(event->pos()));
}

void canvas_preview::on_menu_action(const QString& window, const QString& action)
{
    obs_manage* engine = obs_manage::instance();
    // The strings must equal the ones source_popup_menu sends, letter by letter; an unknown one
    // does nothing.
    if (action == "wgt_up")
        engine->set_window_source_order(window, window_move_up);
    else if (action == "wgt_down")
        engine->set_window_source_order(window, window_move_down);
    else if (action == "wgt_top")
        engine->set_window_source_order(window, window_move_top);
    else if (action == "wgt_botton")
        engine->set_window_source_order(window, window_move_bottom);
    else if (action == "wgt_full_screen")
        engine->stretch_item_to_screen(window, false);
    else if (action == "wgt_scale_screen")
        engine->fit_item_to_screen(window, false);
}

void canvas_preview::mousePressEvent(QMouseEvent* event)
{
    // Moving, sizing and cropping change the scene, which a running recording keeps as it is.
    if (!m_editable || obs_manage::instance()->is_scene_fixed()) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        setCursor(Qt::ArrowCursor);
        open_menu(event);
    }
    const QPointF view = view_point(event);
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;

    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Only a left press can start a crop, and its release ends it.
        m_crop_mode = modifiers & Qt::AltModifier;
    }
    {
        const std::lock_guard<std::mutex> lock(m_lists_mutex);
        m_modifier_selection.clear();
    }
    if (modifiers & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier)) {
        // Gathered before the lock, as it walks the scene. The release of a rubber band restores
        // this selection, because the band's first move clears it.
        const QVector<obs_sceneitem_t*> selected = selected_items(m_canvas->scene());
        const std::lock_guard<std::mutex> lock(m_lists_mutex);
        m_modifier_selection = selected;
    }
    pick_handle(view);
    const double scale = logical_scale();
    // From here until the release m_press_pos is in canvas units, rounded as the moves are. While
    // the pointer only hovers, mouseMoveEvent() keeps logical pixels in it for pick_handle().
    m_press_pos = scale > 0 ? QPointF(std::round(view.x() / scale), std::round(view.y() / scale)) : QPointF();
    m_press_on_selected = selected_item_at(m_press_pos);
    m_applied_offset = {};
}

void canvas_preview::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        const QPointF pos = scene_pos(event);
        const item_ref item = item_at(pos, true);
        {
            const std::lock_guard<std::mutex> lock(m_lists_mutex);
            // Over an empty spot the list holds one null pointer, which equals no item.
            m_hover_items = {item.get()};
            if (!m_dragged)
                m_press_pos = view_point(event);
        }
        pick_handle(m_press_pos);
        update_handle_cursor(m_drag.handle);
        return;
    }

    QPointF pos = scene_pos(event);
    // On the first move, a press that hit neither a handle nor a selected item counts as a click,
    // so one drag can select an item and move it. If there is still nothing selected at that
    // point, the drag becomes a rubber band.
    if (!m_dragged && !m_press_on_selected && m_drag.handle == 0) {
        click_select(m_press_pos);
        m_press_on_selected = selected_item_at(m_press_pos);
    }
    pos = QPointF(std::round(pos.x()), std::round(pos.y()));
    // A handle comes before the item under it. m_crop_mode was settled by the press, so letting go
    // of Alt midway does not turn a crop into a stretch.
    if (m_drag.handle != 0) {
        m_rubber_band = false;
        m_crop_mode ? crop_item(pos) : stretch_item(pos);
    } else if (m_press_on_selected) {
        if (cursor().shape() != Qt::SizeAllCursor)
            setCursor(Qt::SizeAllCursor);
        m_rubber_band = false;
        move_selected(pos);
    } else {
        m_rubber_band = true;
        if (!m_dragged)
            select_only_at(m_press_pos);
        collect_box_items(m_press_pos, pos);
    }
    // Set last, since the tests above ask whether this is the first move.
    m_dragged = true;
}

void canvas_preview::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPointF pos = scene_pos(event);
    if (!m_dragged)
        click_select(pos);

    if (m_rubber_band) {
        const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
        const std::lock_guard<std::mutex> lock(m_lists_mutex);
        // Suppose A was selected before, the modifier is held from press to release, and the band
        // touches A and B. No modifier or Shift selects both, and Alt deselects both. Ctrl leaves
        // only B selected, since A is first restored and then toggled off.
        if (modifiers & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier)) {
            for (obs_sceneitem_t* item : qAsConst(m_modifier_selection))
                obs_sceneitem_select(item, true);
        }
        for (obs_sceneitem_t* item : qAsConst(m_hover_items)) {
            if (modifiers & Qt::AltModifier)
                obs_sceneitem_select(item, false);
            else if (modifiers & Qt::ControlModifier)
                obs_sceneitem_select(item, !obs_sceneitem_selected(item));
            else
                obs_sceneitem_select(item, true);
        }
    }

    m_drag_item = item_ref();
    m_drag = {};
    m_pressed = m_dragged = m_crop_mode = m_rubber_band = false;
    unsetCursor();

    // Looked up before the lock is taken, as item_at() walks the scene.
    const item_ref item = item_at(pos, true);
    const std::lock_guard<std::mutex> lock(m_lists_mutex);
    m_hover_items = {item.get()};
    m_modifier_selection.clear();
}

void canvas_preview::leaveEvent(QEvent* event)
{
    {
        const std::lock_guard<std::mutex> lock(m_lists_mutex);
        // A rubber band still needs the list: the release selects from it.
        if (!m_rubber_band)
            m_hover_items.clear();
    }
    canvas_display::leaveEvent(event);
}

void canvas_preview::move_selected(QPointF pos)
{
    // The step is what remains of the travel since the press after all earlier steps, snaps
    // included. If 7 units of travel snapped to 10 and the pointer goes on to 9, the raw step is
    // -1. That puts the selection back under the pointer before snapping is tried again.
    const QPointF travel = pos - m_press_pos;
    QPointF step = travel - m_applied_offset;
    const float scale = m_canvas->scale();
    if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier) && scale > 0) {
        QRectF selection;
        QVector<QRectF> others;
        walk(m_canvas->scene(), [&](obs_sceneitem_t* item) {
            const QRectF bounds = box_bounds(box_of(item));
            if (!obs_sceneitem_selected(item))
                others.append(bounds);
            else
                selection = selection.isNull() ? bounds : selection.united(bounds);
            return true;
        });
        // The snap distance is in device pixels, so it is divided by scale() and not by
        // logical_scale(): 10 pixels at scale 0.5 are 20 canvas units.
        step = snapped_move_step(selection, others, step, canvas_size(), snap_pixels / double(scale));
    }
    m_applied_offset += step;
    walk(m_canvas->scene(), [&](obs_sceneitem_t* item) {
        if (!obs_sceneitem_selected(item))
            return true;
        vec2 position;
        obs_sceneitem_get_pos(item, &position);
        position.x += float(step.x());
        position.y += float(step.y());
        obs_sceneitem_set_pos(item, &position);
        return true;
    });
}

void canvas_preview::stretch_item(QPointF pos)
{
    obs_sceneitem_t* item = m_drag_item.get();
    const float scale = m_canvas->scale();
    if (!item || scale <= 0)
        return;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const double snap = modifiers & Qt::ControlModifier ? 0 : snap_pixels / double(scale);
    const std::optional<stretch_result> result =
        stretched_item(m_drag, pos, modifiers & Qt::ShiftModifier, canvas_size(), snap);
    if (!result)
        return;
    if (m_drag.bounded) {
        const vec2 bounds{{{float(result->bounds.width()), float(result->bounds.height())}}};
        obs_sceneitem_set_bounds(item, &bounds);
    } else {
        const vec2 item_scale{{{float(result->scale.x()), float(result->scale.y())}}};
        obs_sceneitem_set_scale(item, &item_scale);
    }
    const vec2 position{{{float(result->position.x()), float(result->position.y())}}};
    obs_sceneitem_set_pos(item, &position);
}

void canvas_preview::crop_item(QPointF pos)
{
    obs_sceneitem_t* item = m_drag_item.get();
    if (!item)
        return;
    const std::optional<crop_result> result = cropped_item(m_drag, pos);
    if (!result)
        return;
    const obs_sceneitem_crop crop{result->crop.left, result->crop.top, result->crop.right, result->crop.bottom};
    const vec2 position{{{float(result->position.x()), float(result->position.y())}}};
    // The item's transform is worked out once, at the end call, with crop and position both in
    // place. With bounds the box keeps its place, so the position is left alone.
    obs_sceneitem_defer_update_begin(item);
    obs_sceneitem_set_crop(item, &crop);
    if (!m_drag.bounded)
        obs_sceneitem_set_pos(item, &position);
    obs_sceneitem_defer_update_end(item);
}

void canvas_preview::draw_overflow(float scale)
{
    // Loaded at the first draw, when the graphics context is active. If the file cannot be read,
    // nothing is drawn and the next draw tries again.
    if (!m_overflow_texture)
        m_overflow_texture = gs_texture_create_from_file(m_overflow_path.constData());
    if (!m_overflow_texture)
        return;

    gs_matrix_push();
    gs_matrix_scale3f(scale, scale, 1.0f);
    walk(m_canvas->scene(), [this](obs_sceneitem_t* item) {
        if (!has_video(item) || !obs_sceneitem_visible(item) || !obs_sceneitem_selected(item))
            return true;
        matrix4 box;
        obs_sceneitem_get_box_transform(item, &box);
        if (!box_is_usable(to_qt(box)))
            return true;
        gs_effect_t* effect = obs_get_base_effect(OBS_EFFECT_REPEAT);
        vec2 repeat;
        // An upright box 960 units wide repeats the picture 960 / 96 = 10 times. The sprite itself
        // is 1 by 1, and the box matrix stretches it over the item.
        vec2_set(&repeat, box.x.x / overflow_tile, box.y.y / overflow_tile);
        gs_effect_set_vec2(gs_effect_get_param_by_name(effect, "scale"), &repeat);
        gs_effect_set_texture(gs_effect_get_param_by_name(effect, "image"), m_overflow_texture);
        gs_matrix_push();
        gs_matrix_mul(&box);
        while (gs_effect_loop(effect, "Draw"))
            gs_draw_sprite(m_overflow_texture, 0, 1, 1);
        gs_matrix_pop();
        return true;
    });
    gs_matrix_pop();
    gs_load_vertexbuffer(nullptr);
}

void canvas_preview::draw_editing(float scale)
{
    gs_effect_t* solid = obs_get_base_effect(OBS_EFFECT_SOLID);
    gs_technique_t* technique = gs_effect_get_technique(solid, "Solid");
    set_selection_colour(gs_effect_get_param_by_name(solid, "color"));
    gs_technique_begin(technique);
    gs_technique_begin_pass(technique, 0);

    // Built once and kept until release_graphics(). In this order the four corners make two
    // triangles of one strip.
    if (!m_unit_square) {
        gs_render_start(true);
        gs_vertex2f(0.0f, 0.0f);
        gs_vertex2f(1.0f, 0.0f);
        gs_vertex2f(0.0f, 1.0f);
        gs_vertex2f(1.0f, 1.0f);
        m_unit_square = gs_render_save();
    }

    gs_matrix_push();
    gs_matrix_scale3f(scale, scale, 1.0f);
    walk(m_canvas->scene(), [this](obs_sceneitem_t* item) {
        if (!has_video(item))
            return true;
        bool hovered = false;
        {
            const std::lock_guard<std::mutex> lock(m_lists_mutex);
            hovered = m_hover_items.contains(item);
        }
        const bool selected = obs_sceneitem_selected(item);
        if (!hovered && !selected)
            return true;
        matrix4 box;
        obs_sceneitem_get_box_transform(item, &box);
        if (!box_is_usable(to_qt(box)))
            return true;

        // Read before the box is multiplied in, while it still holds display pixels per canvas
        // unit. A box 800 units wide at scale 0.5 gives a box_scale.x of 400; read later, the box
        // would count twice.
        matrix4 current;
        gs_matrix_get(&current);
        vec2 box_scale;
        obs_sceneitem_get_box_scale(item, &box_scale);
        box_scale.x *= current.x.x;
        box_scale.y *= current.y.y;

        gs_matrix_push();
        gs_matrix_mul(&box);
        gs_eparam_t* colour = gs_effect_get_param_by_name(gs_get_effect(), "color");
        const crop_sides crop = crop_of(item);
        const bool bounded = obs_sceneitem_get_bounds_type(item) != OBS_BOUNDS_NONE;

        // Cropped sides get their own colour, so the four are drawn apart, and each puts the
        // selection colour back for the next. An item that is only hovered gets the hover colour
        // on all four.
        if (!bounded && (crop.left > 0 || crop.top > 0 || crop.right > 0 || crop.bottom > 0)) {
            const auto side = [&](int cropped, float x1, float y1, float x2, float y2) {
                if (hovered && !selected)
                    set_hover_colour(colour);
                else if (cropped > 0)
                    set_crop_colour(colour);
                draw_side(x1, y1, x2, y2, outline_thickness, box_scale);
                set_selection_colour(colour);
            };
            side(crop.left, 0, 0, 0, 1);
            side(crop.top, 0, 0, 1, 0);
            side(crop.right, 1, 0, 1, 1);
            side(crop.bottom, 0, 1, 1, 1);
        } else {
            if (!selected)
                set_hover_colour(colour);
            draw_frame(outline_thickness, box_scale);
        }

        // Loaded only now, because draw_side() and draw_frame() load buffers of their own and
        // destroy them. draw_handle() relies on this one, and the next item relies on the colour
        // set here.
        gs_load_vertexbuffer(m_unit_square);
        set_selection_colour(colour);
        if (selected) {
            for (const auto& [x, y] : {std::pair(0.0f, 0.0f),
                                       {0.0f, 1.0f},
                                       {1.0f, 0.0f},
                                       {1.0f, 1.0f},
                                       {0.5f, 0.0f},
                                       {0.0f, 0.5f},
                                       {0.5f, 1.0f},
                                       {1.0f, 0.5f}})
                draw_handle(x, y);
        }
        gs_matrix_pop();
        return true;
    });
    gs_matrix_pop();

    gs_load_vertexbuffer(nullptr);
    gs_technique_end_pass(technique);
    gs_technique_end(technique);
}
