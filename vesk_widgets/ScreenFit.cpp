#include "vesk_widgets/ScreenFit.h"

#include "platform/desktop/windows.h"
#include "vesk_widgets/dialog_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

/// The frame that a window was last fitted with.
constexpr char frame_property[] = "screen_fit_frame";

QMargins frame_margins(const QWidget* window)
{
    // Asked of the window, which reads what the manager states; the widget's own idea of it follows only at its
    // next move.
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

QVariant frame_key(const QMargins& frame)
{
    return QRect(QPoint(frame.left(), frame.top()), QPoint(frame.right(), frame.bottom()));
}

/// Whether a shown window has another frame than the one that it was last fitted with.
bool has_new_frame(const QWidget* window)
{
    return window->isVisible() && window->property(frame_property) != frame_key(frame_margins(window));
}

bool is_fitted(const QWidget* window)
{
    if (!window->isWindow() || window->isFullScreen())
        return false;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::ToolTip || type == Qt::Desktop)
        return false;
    constexpr Qt::WindowFlags overlay = Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint |
                                        Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput;
    return !(window->windowFlags() & overlay);
}

/// The screen that shows the window: the one under its centre, else the one Qt gave it.
QScreen* screen_of(const QWidget* window)
{
    if (QScreen* under_centre = QGuiApplication::screenAt(window->frameGeometry().center()))
        return under_centre;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void ScreenFit::install()
{
    static ScreenFit* const filter = [] {
        auto* made = new ScreenFit;
        qApp->installEventFilter(made);
        // Qt gives the windows of a screen that goes to another only after its signal, so the fit waits for that.
        const auto fit_later = [made] { QTimer::singleShot(0, made, &ScreenFit::fit_stranded); };
        const auto watch = [made, fit_later](QScreen* screen) {
            connect(screen, &QScreen::geometryChanged, made, fit_later);
        };
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
        connect(qApp, &QGuiApplication::screenAdded, made, [watch, fit_later](QScreen* screen) {
            watch(screen);
            fit_later();
        });
        connect(qApp, &QGuiApplication::screenRemoved, made, fit_later);
        // A frame that comes without a move of the window: awesome adds its title bar above a window whose place is
        // its own (as after a fit), so that the frame reaches over the top of the free part.
        platform::on_frame_changes(made, [](QWidget* window) {
            if (has_new_frame(window))
                fit(window);
        });
        return made;
    }();
    Q_UNUSED(filter)
}

void ScreenFit::fit(QWidget* window)
{
    if (!is_fitted(window))
        return;
    const QScreen* screen = screen_of(window);
    if (!screen)
        return;
    // The window manager's frame, where the window has one and it is known, must fit as well.
    const QRect body = window->geometry();
    const QMargins margins = frame_margins(window);
    window->setProperty(frame_property, frame_key(margins));
    const QRect frame = body.marginsAdded(margins);
    const QRect area = platform::available_area(screen);
    const QRect target = dialog_geometry::fitted(frame, area);
    if (target == frame)
        return;

    const QRect fitted_body = target.marginsRemoved(margins);
    const QSize minimum = window->minimumSize();
    if (minimum.width() > fitted_body.width() || minimum.height() > fitted_body.height())
        window->setMinimumSize(minimum.boundedTo(fitted_body.size()));
    // Placed by the window's own corner, from the frame just read: move() would place the frame by the one that the
    // widget last learnt of, which lags behind a frame that has just come.
    window->setGeometry(fitted_body);
}

void ScreenFit::fit_stranded()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !QGuiApplication::screenAt(window->frameGeometry().center()))
            fit(window);
    }
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the application passes here: the type is the cheap question.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Resize) && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Show || window->isVisible())
            fit(window);
    } else if (type == QEvent::Move && event->spontaneous() && watched->isWidgetType()) {
        // A window gets its frame only as the manager maps it, and may get another a moment later (awesome adds its
        // title bar then), which moves the window inside it: fitted before, it is fitted again with that frame.
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && has_new_frame(window))
            fit(window);
    }
    return QObject::eventFilter(watched, event);
}
