/*
 * Shows a frozen picture of one monitor, lets the user mark and adjust a rectangle on it, and
 * emits that part with its annotations. Mouse events drive `selection`, whose state tells the
 * handlers whether a region is being marked or adjusted. The first release makes the canvas and
 * the tool bar; later ones move them, and a non-null `drawer` stands for both. compose_picture()
 * cuts from the stored pixmap and not from the screen, which keeps dimming, handles and buttons
 * out of the result. Saving, cancelling, pinning and closing all end in finish(), which lets one
 * result through.
 */
#include "capture_screen.h"

#include "YImageDrawer.h"
#include "pin_canvas.h"
#include "platform/desktop/own_windows.h"
#include "platform/desktop/windows.h"
#include "shape_ctrl_panel.h"
#include "vesk_widgets/StdButton.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

// QColor(QRgb) ignores the alpha byte, so this is opaque although none is given.
constexpr QRgb accent = 0xFF7D38;
// Alpha 120 of 255 leaves the picture about 53% of its brightness.
constexpr QColor dimming(0, 0, 0, 120);
constexpr QColor hint_background(110, 110, 110);
constexpr int button_side = 32;
constexpr QPoint save_from_close(48, 0);

constexpr char button_style[] = R"(
#btn_close, #btn_save { border: 0px; }
#btn_close { border-image: url(:/image/icon_capture_cancel_n.png); }
#btn_close:hover, #btn_close:pressed { border-image: url(:/image/icon_capture_cancel_p.png); }
#btn_save { border-image: url(:/image/icon_capture_ok_p.png); })";

// Qt's pixels that lie wholly on a monitor of `device` pixels.
QSize whole_pixels(QSize device, qreal ratio)
{
    // Rounds down, so 1366 device pixels at ratio 1.25 give 1092 and not 1092.8. The small addend
    // keeps a quotient that should be whole from falling to the number below through
    // floating-point error.
    const auto whole = [ratio](int pixels) { return int(std::floor(pixels / ratio + 1e-6)); };
    return {whole(device.width()), whole(device.height())};
}

/// The part of `room` that the panels of the monitor that the overlay covers leave, in the overlay's pixels.
QRect free_of_panels(const QRect& overlay, QSize room)
{
    const QRect whole({}, room);
    const QScreen* shown = QGuiApplication::screenAt(overlay.center());
    if (!shown)
        return whole;
    // Brought from desktop to overlay coordinates. If nothing is left, the whole room serves, so
    // that the controls still have a place.
    const QRect free = platform::available_area(shown).translated(-overlay.topLeft()) & whole;
    return free.isEmpty() ? whole : free;
}

QPen accent_pen(int width)
{
    return {QColor(accent), qreal(width), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin};
}

} // namespace

// The later members are computed from screen_rect and controls_room, so the order of declaration
// matters. The pointer's position is read at once, which puts the guides in place before the first
// mouse move.
capture_screen::capture_screen(const QPixmap& desktop, const QRect& screen, QWidget* parent)
    // It covers exactly the screen that it freezes: a window manager would frame, move or tile it.
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint)
    , screen_rect(platform::cover_device_rect(this, screen))
    , desktop_pixmap(desktop)
    , controls_room(whole_pixels(screen.size(), desktop.devicePixelRatio()))
    , tools_room(free_of_panels(screen_rect, controls_room))
    , cursor_pixmap(":/image/icon_cursor.png")
    , selection(screen_rect.size())
    , mouse_point(QCursor::pos() - screen_rect.topLeft())
{
    platform::set_window_role(this, platform::window_role::input);
    init_ui();
}

void capture_screen::init_ui()
{
    setWindowState(Qt::WindowFullScreen | Qt::WindowActive);
    // An open dialog would block the overlay, which would then cover the screen with no way out.
    if (QApplication::activeModalWidget())
        setWindowModality(Qt::ApplicationModal);
    // draw_guides() paints a pointer of its own.
    setCursor(Qt::BlankCursor);
    // Without tracking, moves would arrive only while a button is held, and neither the guides nor
    // the handle cursors could follow the pointer.
    setMouseTracking(true);

    setStyleSheet(button_style);
    btn_close = create_button("btn_close", &capture_screen::onCancel);
    btn_save = create_button("btn_save", &capture_screen::onOK);
    set_tool_tips();

    // Application-wide, because the focus may be on the canvas.
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    escape->setContext(Qt::ApplicationShortcut);
    connect(escape, &QShortcut::activated, this, &capture_screen::onCancel);
}

StdButton* capture_screen::create_button(const char* name, void (capture_screen::*action)())
{
    auto* button = new StdButton(this);
    // The rules in button_style find the button by this name.
    button->setObjectName(name);
    button->setFixedSize(button_side, button_side);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->hide();
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void capture_screen::set_tool_tips()
{
    btn_close->setToolTips(tr("Close"));
    btn_save->setToolTips(tr("Save"));
}

void capture_screen::changeEvent(QEvent* event)
{
    // Texts set from code do not follow a new language by themselves.
    if (event->type() == QEvent::LanguageChange)
        set_tool_tips();
    QWidget::changeEvent(event);
}

// No window manager hands the keyboard to a window that bypasses it; Escape must reach the overlay at once.
void capture_screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
}

void capture_screen::mousePressEvent(QMouseEvent* event)
{
    hint_visible = false;
    if (event->button() == Qt::LeftButton)
        selection.press(event->pos());
    update();
}

void capture_screen::mouseMoveEvent(QMouseEvent* event)
{
    mouse_point = event->pos();
    selection.drag_to(mouse_point);
    // The canvas goes along at every step, so that the drawings stay over the same part of the
    // picture. The panel stays away until the release places it again.
    if (is_adjusting()) {
        place_buttons();
        tool_bar->hide_panel();
        drawer->move_canvas(selection_on_desktop());
    } else if (drawer) {
        set_handle_cursor(mouse_point);
        return;
    }
    update();
}

void capture_screen::mouseReleaseEvent(QMouseEvent* event)
{
    // Skips a release that ends no marking or adjusting, which would otherwise place the controls
    // without need.
    if (selection.get_state() != state_selecting && !is_adjusting())
        return;
    selection.release(event->pos());
    if (drawer)
        drawer->move_canvas(selection_on_desktop());
    else
        start_annotation();
    // The buttons make way for the bar, which takes its size here.
    place_tool_bar();
    place_buttons();
    set_handle_cursor(event->pos());
    update();
}

bool capture_screen::is_adjusting() const
{
    return selection.get_state() == state_moving || selection.get_state() == state_stretching;
}

QRect capture_screen::selection_on_desktop() const
{
    // On a monitor that starts at (1920, 0), a selection at (100, 50) gives (2020, 50).
    return selection.get_current_rect().translated(screen_rect.topLeft());
}

void capture_screen::set_handle_cursor(QPoint position)
{
    switch (selection.hit_handle(position)) {
    case handle_top_left:
    case handle_bottom_right:
        return setCursor(Qt::SizeFDiagCursor);
    case handle_top_right:
    case handle_bottom_left:
        return setCursor(Qt::SizeBDiagCursor);
    case handle_left:
    case handle_right:
        return setCursor(Qt::SizeHorCursor);
    case handle_top:
    case handle_bottom:
        return setCursor(Qt::SizeVerCursor);
    case handle_none:
        return setCursor(selection.is_in_selection(position) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
}

QRect capture_screen::tool_bar_place() const
{
    // Worked out from the bar's size alone, so it holds even before the bar has been moved there.
    return {tool_bar_position(selection.get_current_rect(), tools_room, tool_bar->size()), tool_bar->size()};
}

void capture_screen::place_buttons()
{
    // The box around both buttons: 48 + 32 = 80 pixels wide and 32 high, with a gap of 16 between
    // them.
    const QSize buttons(save_from_close.x() + button_side, button_side);
    btn_close->move(buttons_position(selection.get_current_rect(), tools_room, buttons, tool_bar_place()));
    btn_save->move(btn_close->pos() + save_from_close);
    btn_close->show();
    btn_save->show();
    // Where the selection covers the buttons, so would the canvas.
    drawer->set_pass_through((QRegion(btn_close->geometry()) + btn_save->geometry()).translated(screen_rect.topLeft()));
}

void capture_screen::place_tool_bar()
{
    // Fitting comes before the move, because the place depends on the size. The bar is placed in
    // desktop coordinates, unlike the buttons, which are children inside the overlay.
    tool_bar->fit_to(tools_room.translated(screen_rect.topLeft()));
    tool_bar->move(screen_rect.topLeft() + tool_bar_place().topLeft());
    tool_bar->set_panel_visible(true);
}

void capture_screen::start_annotation()
{
    drawer = new YImageDrawer(this, false);
    drawer->init_canvas(selection_on_desktop());
    drawer->set_backdrop([this](QPainter& painter) {
        // The canvas asks for desktop coordinates while draw_selection() uses the overlay's own,
        // so the overlay's corner is put at its place on the desktop.
        painter.translate(screen_rect.topLeft());
        draw_selection(painter);
    });
    // Starting with the mouse tool leaves the empty canvas open to clicks, so the selection
    // beneath can still be moved and stretched.
    drawer->on_shape_option(option_mouse, Qt::white, 0);
    drawer->installEventFilter(this);
    drawer->show();

    tool_bar = new shape_ctrl_panel(drawer);
    // The bar is set up before its signal is connected, so nothing chosen here comes back as a
    // choice of the user.
    tool_bar->set_white_board_visible(false);
    tool_bar->set_mosaic_visible(false);
    tool_bar->select_mouse_cursor();
    tool_bar->set_movable(false);
    connect(tool_bar, &shape_ctrl_panel::sig_darw_shape_option, this, &capture_screen::on_shape_option);
    connect(drawer, &YImageDrawer::sig_undo_redo_state, tool_bar, &shape_ctrl_panel::set_undo_redo_enabled);
}

void capture_screen::on_shape_option(shape_option option, QColor color, int size)
{
    // Pinning and closing concern the overlay, so they do not go to the canvas. Pinning still
    // works after close_annotation(), while drawing options are ignored from then on.
    if (option == option_pin)
        pin();
    else if (option == option_close)
        close_annotation();
    else if (!annotation_closed)
        drawer->on_shape_option(option, color, size);
}

// The canvas is emptied instead of hidden. Hidden, it could pass the focus to a full-screen window of another
// program, which would then cover the overlay; and the tool bar would lose its place above the overlay.
void capture_screen::close_annotation()
{
    // Comes before annotation_closed is set, as on_shape_option() would no longer pass the choice
    // on. The bar's history buttons are switched off after the clearing, which may itself report a
    // state to them.
    tool_bar->select_mouse_cursor();
    drawer->clearAllItem();
    annotation_closed = true;
    tool_bar->set_undo_redo_enabled(false, false, false);
    tool_bar->hide_panel();
}

void capture_screen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw_selection(painter);
    if (hint_visible)
        draw_hint(painter);
    if (!drawer)
        draw_guides(painter);
}

void capture_screen::draw_selection(QPainter& painter) const
{
    const QRect selected = selection.get_current_rect();
    painter.drawPixmap(0, 0, desktop_pixmap);
    // What remains around the selection is a few rectangles; without a selection it is the whole
    // overlay, which is then dimmed all over.
    for (const QRect& outside : QRegion(QRect({}, screen_rect.size())) - selected)
        painter.fillRect(outside, dimming);
    if (selected.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(accent_pen(2));
    painter.drawRect(selected);
    draw_handles(painter);
}

void capture_screen::draw_handles(QPainter& painter) const
{
    constexpr int ring = 2;
    painter.setPen(Qt::NoPen);
    // Relies on the handles having consecutive values from handle_top_left to handle_bottom.
    for (int handle = handle_top_left; handle <= handle_bottom; ++handle) {
        const QRect disc = selection.handle_rect(capture_handle(handle));
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc);
        painter.setBrush(QColor(accent));
        // Leaves a white ring: a disc 10 pixels wide gets an accent center of 6.
        painter.drawEllipse(disc.adjusted(ring, ring, -ring, -ring));
    }
}

void capture_screen::draw_hint(QPainter& painter) const
{
    const QString hint = tr("Click, hold and drag to capture a region.");
    // Set before the text is measured, since fontMetrics() goes by the painter's current font.
    painter.setFont(QFont("Poppins", 14));
    QRect box(0, 0, painter.fontMetrics().horizontalAdvance(hint) + 16, 28);
    // The box sits to the upper left of the pointer and stops at the overlay's edges: with the
    // pointer at y = 20, 20 - 8 - 28 gives -16, so it is drawn at 0.
    box.moveTo(std::max(mouse_point.x() - 12 - box.width(), 0), std::max(mouse_point.y() - 8 - box.height(), 0));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hint_background);
    painter.setBrush(hint_background);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, hint);
}

void capture_screen::draw_guides(QPainter& painter) const
{
    // draw_hint() may have left antialiasing on, which would blur the thin lines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(accent_pen(1));
    painter.drawLine(0, mouse_point.y(), width(), mouse_point.y());
    painter.drawLine(mouse_point.x(), 0, mouse_point.x(), height());

    QRect cursor({}, cursor_pixmap.size() / 2);
    cursor.moveCenter(mouse_point);
    painter.drawPixmap(cursor, cursor_pixmap);
}

QPixmap capture_screen::compose_picture()
{
    const qreal ratio = desktop_pixmap.devicePixelRatio();
    const QRect selected = selection.get_current_rect();
    // QPixmap::copy() takes an empty rectangle to mean the whole pixmap, so this case has to leave
    // early.
    if (selected.isEmpty())
        return {};
    // copy() counts device pixels: at ratio 1.5, logical 10 to 30 becomes 15 to 45. The
    // intersection cuts off what rounding puts past the last pixel.
    QPixmap picture = desktop_pixmap.copy(scaled_by_corners(selected, ratio) & QRect({}, desktop_pixmap.size()));
    if (drawer) {
        QPainter painter(&picture);
        // The canvas has the selection's corner as its own, so the drawings need no shift.
        drawer->render_items(painter);
    }
    return picture;
}

void capture_screen::onOK()
{
    finish(compose_picture(), false);
}

void capture_screen::onCancel()
{
    finish({}, false);
}

void capture_screen::pin()
{
    // Picture and place are taken while the overlay is still up. The pinned window gets no parent
    // here, and after finish() only local values are used.
    const QPixmap picture = compose_picture();
    auto* pinned = new pin_canvas(picture);
    // Moved out by the margin, so that the picture inside it covers the very spot it was taken
    // from.
    pinned->move(selection_on_desktop().topLeft() - QPoint(pin_canvas::margin, pin_canvas::margin));
    finish(picture, true);
    // Last, and active: a full-screen window that got the focus back would cover it.
    pinned->show();
    pinned->activateWindow();
}

void capture_screen::finish(const QPixmap& picture, bool pinned)
{
    // Set before anything is hidden or emitted, so that a close or cancel arriving meanwhile finds
    // the work done and emits nothing more.
    if (std::exchange(finished, true))
        return;
    if (drawer) {
        tool_bar->hide_panel();
        drawer->hide();
    }
    hide();
    // Comes last, when the overlay is off the screen and no member is needed any more.
    emit sig_capture_finish(picture, pinned);
}

void capture_screen::closeEvent(QCloseEvent*)
{
    // After a finished capture this has no effect, so closing the hidden overlay sends no second
    // result.
    onCancel();
}

bool capture_screen::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager's close order goes to the window with the focus.
    if (watched == drawer && event->type() == QEvent::Close)
        onCancel();
    return QWidget::eventFilter(watched, event);
}
