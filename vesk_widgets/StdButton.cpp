/*
 * Swaps the button's icon as its state changes and shows a tip window of its own. Enter, leave,
 * press, release and enabling each choose a picture for showPicture(). setToolTips() makes the tip
 * on first use, enterEvent() places and shows it, and hideTip() takes it away on leave, press,
 * hide, or a move of the button or of a widget that carries it.
 */
#include "vesk_widgets/StdButton.h"

#include "platform/desktop/window_effects.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int tip_gap = 10;
constexpr int tip_radius = 2;

} // namespace

StdButton::~StdButton()
{
    // Null when no tip was made or its window has gone already. Without a parent, nothing else
    // would delete it.
    if (!m_tipWindow)
        return;
    m_tipWindow->hide();
    m_tipWindow->deleteLater();
}

void StdButton::setUseHoverAndSize(emStdButtonType type, QSize normalSize, QSize hoverSize)
{
    m_hoverType = type;
    m_normalIconSize = normalSize;
    m_hoverIconSize = hoverSize;
    // The normal size applies at once for both types; the hover size is used only with
    // StdButtonResizingIcon.
    setIconSize(normalSize);
}

void StdButton::setToolTips(const QString& text)
{
    if (!m_tipWindow)
        createTip();
    m_tipLabel->setText(text);
    // The label must take its new size first, as the window copies it. An empty text keeps the
    // window, but enterEvent() no longer shows it.
    m_tipLabel->adjustSize();
    m_tipWindow->setFixedSize(m_tipLabel->size());
}

void StdButton::createTip()
{
    // Out of the window manager's hands, which might focus or move it.
    m_tipWindow = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                           Qt::X11BypassWindowManagerHint);
    m_tipWindow->setAttribute(Qt::WA_TranslucentBackground);
    m_tipWindow->setAttribute(Qt::WA_ShowWithoutActivating);

    m_tipLabel = new QLabel(m_tipWindow);
    m_tipLabel->setStyleSheet(QString("color:#ffffff;font-family: Poppins;font-size: 10px;font-weight:400;"
                                      "padding: 4px 5px; border-radius:%1px;background: #5C5C5C; ")
                                  .arg(tip_radius));
    platform::mask_to_body(m_tipWindow, m_tipLabel, tip_radius);
}

void StdButton::hideTip()
{
    if (m_tipWindow)
        m_tipWindow->hide();
}

void StdButton::showPicture(const QPixmap& picture)
{
    // Once any picture is set, a state that has none of its own shows an empty icon.
    if (m_normalPixmap.isNull() && m_hoverPixmap.isNull() && m_pressedPixmap.isNull() && m_disabledPixmap.isNull())
        return;
    setIcon(picture);
}

void StdButton::showHoverState(const QPixmap& picture, QSize iconSize)
{
    if (!isEnabled())
        return;
    showPicture(picture);
    if (m_hoverType == StdButtonResizingIcon)
        setIconSize(iconSize);
}

void StdButton::enterEvent(QEvent* event)
{
    showHoverState(m_hoverPixmap, m_hoverIconSize);
    if (m_tipWindow && !m_tipLabel->text().isEmpty()) {
        // A tip left behind would point at something else, so it follows every widget that carries the button: the
        // window, and whatever moves inside it, such as a bar that slides across a full-screen overlay.
        for (QWidget* carrier = parentWidget(); carrier; carrier = carrier->parentWidget())
            carrier->installEventFilter(this);
        // Centred below the button: 40 wide with a tip of 100 gives 20 - 50 = -30, so the tip
        // starts 30 to the left of it.
        m_tipWindow->move(mapToGlobal({width() / 2 - m_tipWindow->width() / 2, height() + tip_gap}));
        m_tipWindow->show();
        m_tipWindow->raise();
    }
    QPushButton::enterEvent(event);
}

void StdButton::leaveEvent(QEvent* event)
{
    hideTip();
    showHoverState(m_normalPixmap, m_normalIconSize);
    QPushButton::leaveEvent(event);
}

void StdButton::mousePressEvent(QMouseEvent* event)
{
    // What the press opens may lie where the tip is.
    hideTip();
    // Taken before the pressed picture replaces it, so that the release can bring back the hover
    // or normal look.
    m_restorePixmap = icon().pixmap(iconSize());
    showPicture(m_pressedPixmap);
    QPushButton::mousePressEvent(event);
}

void StdButton::mouseReleaseEvent(QMouseEvent* event)
{
    showPicture(m_restorePixmap);
    QPushButton::mouseReleaseEvent(event);
}

void StdButton::moveEvent(QMoveEvent* event)
{
    hideTip();
    QPushButton::moveEvent(event);
}

bool StdButton::eventFilter(QObject* watched, QEvent* event)
{
    // Filters stay on former carriers after the button gets another parent; the ancestor test
    // ignores their moves.
    if (event->type() == QEvent::Move && watched->isWidgetType() && static_cast<QWidget*>(watched)->isAncestorOf(this))
        hideTip();
    return QPushButton::eventFilter(watched, event);
}

void StdButton::hideEvent(QHideEvent* event)
{
    // The tip is a separate top-level window and would not vanish with the button.
    hideTip();
    QPushButton::hideEvent(event);
}

void StdButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        showPicture(isEnabled() ? m_normalPixmap : m_disabledPixmap);
    QPushButton::changeEvent(event);
}
