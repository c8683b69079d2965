/*
 * Turns mouse gestures over a rectangle of the screen into graphics items, and keeps the window's
 * visible and clickable shape in step with them. Two views share one scene: draw_view, whose
 * viewport events pass through eventFilter to begin_gesture, continue_gesture and end_gesture, and
 * mouse_view, which takes its place while draw_mouse is chosen. A tool bar choice goes through
 * on_shape_option to onDrawType, which runs a command or selects a tool. New items go to the
 * board, and report_history then announces what can be undone. Changes that bear on the window's
 * shape end in update_window_shape, at once or gathered by shape_timer.
 */
#include "YImageDrawer.h"

#include "items/YGraphicsArrowItem.h"
#include "items/create_item.h"
#include "platform/desktop/window_effects.h"

#include <QApplication>
#include <QBitmap>
#include <QGraphicsView>
#include <QMouseEvent>

#include <map>

using namespace Y_Image_Drawer_GUI;

namespace {

constexpr int highlight_extra_width = 6;

// An option that is absent here leaves the tool as it is; on_shape_option then takes over only its
// size and color.
const std::map<shape_option, DrawType> draw_types = {
    {option_mouse, draw_mouse},     {option_pen, draw_pen},         {option_highlight, draw_highlight},
    {option_line, draw_line},       {option_arrow, draw_arrow},     {option_rectangle, draw_rectangle},
    {option_ellipse, draw_ellipse}, {option_numbering, draw_badge}, {option_text, draw_text},
    {option_undo, draw_undo},       {option_redo, draw_redo},       {option_white_board, draw_white_board},
    {option_clear, draw_clear},     {option_close, draw_mouse},
};

const std::map<int, int> arrow_levels = {{size_small, 1}, {size_medium, 2}, {size_large, 3}};

/// The pixels that the scene's items and their handles cover, with their antialiased fringe.
QRegion covered_region(const QGraphicsScene& scene)
{
    constexpr int fringe = 2;
    if (scene.items().isEmpty())
        return {};

    // Only where the items lie: the shape follows every step of a stroke.
    const QRect bounds = (scene.itemsBoundingRect().toAlignedRect() + QMargins(fringe, fringe, fringe, fringe)) &
                         scene.sceneRect().toAlignedRect();
    // Drawings that lie wholly outside the canvas leave no bitmap to paint on.
    if (bounds.isEmpty())
        return {};
    QBitmap covered(bounds.size());
    // A new bitmap has undefined content, which would turn up as stray pixels in the region.
    covered.clear();
    QPainter painter(&covered);
    painter.setPen(QPen(Qt::color1, fringe));
    painter.setBrush(Qt::color1);
    for (const QGraphicsItem* item : scene.items()) {
        if (!item->isVisible())
            continue;
        const auto* drawing = dynamic_cast<const YGraphicsItem*>(item);
        // Item coordinates go to the scene first, then to the bitmap: with bounds starting at (40,
        // 30), scene point (45, 33) lands on bitmap pixel (5, 3).
        painter.setTransform(item->sceneTransform() * QTransform::fromTranslate(-bounds.x(), -bounds.y()));
        painter.drawPath(drawing ? drawing->painted_area() : item->shape());
    }
    painter.end();
    return QRegion(covered).translated(bounds.topLeft());
}

} // namespace

// create_view() reads `scene`, so `scene` must stay declared ahead of both views: members are
// initialized in the order of their declaration.
YImageDrawer::YImageDrawer(QWidget* parent, bool on_top)
    // The canvas lies exactly on what it draws over, where no window manager may move or frame it.
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::BypassWindowManagerHint)
    , scene(new QGraphicsScene(this))
    , draw_view(create_view())
    , mouse_view(create_view())
    , board(scene)
    , parked_board(scene)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    platform::start_out_clear(this);
    // Items change shape with every step of a drag, which an index would have to follow.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    draw_view->setCursor(QPixmap(":/image/wihte_board/icon_cusor.png"));
    follow_view_cursor();
    mouse_view->hide();

    shape_timer.setSingleShot(true);
    connect(&shape_timer, &QTimer::timeout, this, &YImageDrawer::update_window_shape);
    // The timer is the connection's context on purpose: it dies with the members, while the scene
    // lives on until the QWidget part deletes its children, so a late change no longer reaches the
    // lambda.
    connect(scene, &QGraphicsScene::changed, &shape_timer, [this] {
        if (is_cut_to_drawings())
            shape_timer.start();
    });
    // A QGraphicsView receives the mouse at its viewport. mouse_view gets no filter, so gestures
    // there move items but make none.
    draw_view->viewport()->installEventFilter(this);
    platform::when_translucency_changes(this, [this] {
        update_window_shape();
        update();
    });
}

QGraphicsView* YImageDrawer::create_view()
{
    auto* view = new QGraphicsView(scene, this);
    view->setStyleSheet("background:transparent;border:0px");
    view->setRenderHint(QPainter::Antialiasing);
    // Together with a scene rectangle that starts at (0, 0) and has the view's size, this makes
    // viewport and scene coordinates equal. The gesture methods count on it and hand mouse
    // positions to items unmapped.
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

// Sets canvas_origin without shifting a board. It must come before move_canvas(), which measures
// its shift from that origin.
void YImageDrawer::init_canvas(QRect rect)
{
    set_tip_counter(0);
    set_canvas_rect(rect);
}

void YImageDrawer::move_canvas(QRect rect)
{
    // Done before set_canvas_rect() overwrites the old origin. When the canvas goes from (100,
    // 100) to (80, 90), the shift is (20, 10): a drawing at (5, 5) moves to (25, 15) and stays at
    // (105, 105) on the desktop.
    board.shift(canvas_origin - rect.topLeft());
    parked_board.shift(canvas_origin - rect.topLeft());
    set_canvas_rect(rect);
    update_window_shape();
    update();
}

void YImageDrawer::set_canvas_rect(QRect rect)
{
    canvas_origin = rect.topLeft();
    setGeometry(rect);
    draw_view->resize(rect.size());
    mouse_view->resize(rect.size());
    // Set explicitly, because a scene would otherwise grow its rectangle with its items and the
    // views would no longer start at (0, 0).
    scene->setSceneRect(0, 0, rect.width(), rect.height());
}

void YImageDrawer::exit_white_board()
{
    if (white_board)
        toggle_white_board();
}

void YImageDrawer::set_backdrop(std::function<void(QPainter&)> paint)
{
    backdrop = std::move(paint);
}

void YImageDrawer::keep_screen_beneath_in_sight()
{
    screen_in_sight = true;
    update_window_shape();
}

void YImageDrawer::set_pass_through(const QRegion& region)
{
    pass_through = region;
    // Left to the timer, so that a caller may set the region at each step of a drag.
    shape_timer.start();
}

void YImageDrawer::render_items(QPainter& painter)
{
    scene->clearFocus();
    for (const auto& item : board.items())
        dynamic_cast<YGraphicsItem&>(*item).hide_handles();
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are the same rectangle, so nothing is scaled here; a finer resolution
    // comes from the painter's device.
    scene->render(&painter, scene->sceneRect(), scene->sceneRect());
}

void YImageDrawer::on_shape_option(shape_option option, QColor color, int size)
{
    if (option == option_arrow && arrow_levels.count(size))
        arrow_level = arrow_levels.at(size);

    if (const auto type = draw_types.find(option); type != draw_types.end()) {
        onDrawType(type->second);
        // Commands must stand at draw_undo or later in DrawType. They leave here, so that an undo
        // does not alter the color and size of the next item.
        if (type->second >= draw_undo)
            return;
    }
    setFont(option == option_highlight ? size + highlight_extra_width : size);
    setColor(color);
}

void YImageDrawer::onDrawType(int type)
{
    // The tool bar leaves the focus on the canvas, so a text would go on being edited.
    scene->clearFocus();
    // A gesture under way is given up first: current_item does not own its item, which a command
    // may take off the board, and a leftover in_change_area would keep continue_gesture() from
    // drawing.
    pressed = false;
    current_item = nullptr;
    set_scene_flag(scene, scene_flag::in_change_area, false);

    switch (type) {
    case draw_undo:
        return undo();
    case draw_redo:
        return redo();
    case draw_clear:
        set_tip_counter(0);
        return clearAllItem();
    case draw_white_board:
        return toggle_white_board();
    default:
        return select_tool(type);
    }
}

void YImageDrawer::select_tool(int type)
{
    // Set first, since the cursor and the window's shape below are both worked out from it.
    draw_type = type;
    mouse_mode = type == draw_mouse;
    draw_view->setVisible(!mouse_mode);
    mouse_view->setVisible(mouse_mode);
    follow_view_cursor();
    update_window_shape();
}

void YImageDrawer::follow_view_cursor()
{
    // Cut away around its drawings, the canvas itself lies beneath the pointer there.
    if (draw_type == draw_mouse)
        unsetCursor();
    else
        setCursor(draw_view->cursor());
}

void YImageDrawer::toggle_white_board()
{
    white_board = !white_board;
    for (QGraphicsView* view : {draw_view, mouse_view})
        view->setBackgroundBrush(white_board ? QBrush(Qt::white) : QBrush());
    // Both boards put their items into the one scene, so the old one is taken out of sight before
    // the swap and the other shown after it. Each has its own history, hence the new report.
    board.set_shown(false);
    std::swap(board, parked_board);
    board.set_shown(true);
    update_window_shape();
    report_history();
}

void YImageDrawer::undo()
{
    if (board.undo())
        report_history();
}

void YImageDrawer::redo()
{
    if (board.redo())
        report_history();
}

void YImageDrawer::clearUndoItem()
{
    board.drop_redo_items();
}

void YImageDrawer::clearAllItem()
{
    if (board.clear())
        report_history();
}

void YImageDrawer::report_history()
{
    emit sig_undo_redo_state(board.can_undo(), board.can_redo(), !board.items().empty());
}

void YImageDrawer::thicknessChanged(int width)
{
    // Without a focused shape this is null and nothing changes. pen() returns a copy, which has to
    // be set again to take effect.
    auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(scene->focusItem());
    if (!shape)
        return;
    QPen pen = shape->pen();
    pen.setWidth(width);
    shape->setPen(pen);
    if (auto* arrow = dynamic_cast<YGraphicsArrowItem*>(shape))
        arrow->build_arrow();
}

void YImageDrawer::colorChanged(QColor color)
{
    // An arrow carries its color in the brush, other shapes in the pen. It is tested first,
    // because it is a QAbstractGraphicsShapeItem too and would match the second branch.
    if (auto* arrow = dynamic_cast<YGraphicsArrowItem*>(scene->focusItem())) {
        arrow->setBrush(color);
    } else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(scene->focusItem())) {
        QPen pen = shape->pen();
        pen.setColor(color);
        shape->setPen(pen);
    }
}

// The events go on to the view, so that the items see the same gesture.
bool YImageDrawer::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of two quick ones; without it the second stroke
    // would be lost.
    case QEvent::MouseButtonDblClick:
        if (const auto* press = static_cast<QMouseEvent*>(event); press->button() == Qt::LeftButton)
            begin_gesture(press->pos());
        take_keyboard();
        raise_owned_windows();
        break;
    case QEvent::MouseMove:
        continue_gesture(static_cast<QMouseEvent*>(event)->pos());
        break;
    case QEvent::MouseButtonRelease:
        end_gesture();
        break;
    default:
        break;
    }
    return false;
}

void YImageDrawer::begin_gesture(QPoint point)
{
    emit sig_gesture_begins();
    // `pressed` stays false then, so the rest of the gesture draws nothing.
    if (has_flag(scene_flag::occupy_focus))
        return;
    pressed = true;
    press_point = point;
    // The filter runs before the view sees the press, so if the flag is set at release, it was set
    // during this gesture.
    set_scene_flag(scene, scene_flag::in_move, false);
}

void YImageDrawer::continue_gesture(QPoint point)
{
    if (!pressed || draw_type >= draw_mosaic || has_flag(scene_flag::in_change_area))
        return;
    // The item is made at the first real movement but starts where the button went down: pressed
    // at (10, 10) and moved to (14, 12), it spans those two points. A plain click makes none.
    if (!current_item && point != press_point)
        on_mouse_press(press_point);
    if (current_item)
        current_item->set_end_point(point);
}

void YImageDrawer::end_gesture()
{
    const bool placed_by_click = draw_type == draw_text || draw_type == draw_badge;
    // A text or badge appears at the release, and only if the gesture did not move or change an
    // existing item instead.
    if (pressed && placed_by_click && !has_flag(scene_flag::in_change_area) && !has_flag(scene_flag::in_move))
        on_mouse_press(press_point);
    pressed = false;
    current_item = nullptr;
}

void YImageDrawer::on_mouse_press(QPoint point)
{
    clearUndoItem(); // First, because an undone badge gives its number back.
    std::unique_ptr<QGraphicsItem> item = create_item(draw_type, point, pen_color, pen_width);
    if (!item)
        return;
    // Taken before the ownership moves to the board; the object itself stays where it is.
    // create_item() must return a YGraphicsItem, as the pointer is used unchecked.
    current_item = dynamic_cast<YGraphicsItem*>(item.get());
    current_item->start_point = current_item->end_point = point;
    board.add(std::move(item));
    // Typing needs the active window, then the view's focus, then the item's, which must already
    // be in the scene.
    if (draw_type == draw_text) {
        activateWindow();
        draw_view->setFocus();
        board.items().back()->setFocus();
    }
    report_history();
}

bool YImageDrawer::has_flag(const char* flag) const
{
    // A flag that was never set reads as false.
    return scene->property(flag).toBool();
}

bool YImageDrawer::is_cut_to_drawings() const
{
    return !white_board && (draw_type == draw_mouse || (screen_in_sight && !platform::can_show_translucency()));
}

void YImageDrawer::update_window_shape()
{
    // The pass-through region is kept in desktop coordinates: with the canvas at (300, 200),
    // desktop point (310, 205) becomes (10, 5) here.
    const QRegion own = QRegion(rect()) - pass_through.translated(-geometry().topLeft());
    const bool cut = is_cut_to_drawings();
    const QRegion region = cut ? covered_region(*scene) & own : own;
    platform::set_input_region(this, region);
    // A drawing tool takes the mouse over the whole canvas, also where the screen beneath shows.
    platform::take_mouse_around_shape(this, cut && draw_type != draw_mouse ? own : QRegion());
    if (!platform::can_show_translucency())
        platform::set_window_shape(this, region);
    else if (!mask().isEmpty())
        clearMask(); // a compositing manager came
}

bool YImageDrawer::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        QTimer::singleShot(0, this, &YImageDrawer::raise_owned_windows);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // Cut to its drawings, the canvas is given what the mouse does around them itself, not the view there. Those
        // that the view leaves come back, and are not sent on again.
        if (event->spontaneous()) {
            // Sent to the viewport, not the view, so that eventFilter() sees it as well. The
            // position is mapped anew; window and screen positions hold for both.
            QWidget* view = (draw_view->isVisible() ? draw_view : mouse_view)->viewport();
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QMouseEvent handed(mouse->type(), view->mapFrom(this, mouse->pos()), mouse->windowPos(), mouse->screenPos(),
                               mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->source());
            QApplication::sendEvent(view, &handed);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// No window manager hands the keyboard to a canvas that bypasses it.
void YImageDrawer::take_keyboard()
{
    if (windowFlags().testFlag(Qt::BypassWindowManagerHint))
        activateWindow();
}

// A window manager keeps them above the canvas only if the canvas was on the screen when they appeared.
void YImageDrawer::raise_owned_windows()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible() && !child->windowFlags().testFlag(Qt::WindowTransparentForInput))
            child->raise();
    }
}

void YImageDrawer::paintEvent(QPaintEvent*)
{
    if (!backdrop || platform::can_show_translucency())
        return;
    QPainter painter(this);
    // The backdrop paints in desktop coordinates, so the canvas's corner is moved to the painter's
    // origin.
    painter.translate(-geometry().topLeft());
    backdrop(painter);
}
