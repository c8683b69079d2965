/*
 * Nests three layers: the dialog, a central widget, and in it the caption above the content frame.
 * The layout margins around those two are where the shadow is painted, from event(), before the
 * children draw over it. A mouse press chooses between resizing and dragging, moves carry the
 * choice out, and a release, a double click on the caption band or a loss of focus ends it. The
 * caption's height and visibility and the constructor's margin choice are shared by sizing,
 * styling and mouse handling, so the order of the set-up calls matters.
 */
#include "vesk_widgets/BaseDialog.h"

#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "vesk_widgets/dialog_geometry.h"
#include "vesk_widgets/owner_screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Together with the downward offset of 4 this makes 18, which stays within the margin of 20.
constexpr int shadow_reach = 14;
constexpr QPoint shadow_offset(0, 4);
constexpr QColor shadow_color(129, 132, 135);
constexpr QColor outline_color(208, 208, 208); // Stands in for the shadow where it cannot be shown.

QMargins all_around(int width)
{
    return {width, width, width, width};
}

} // namespace

BaseDialog::BaseDialog(QWidget* parent, bool hasMargins) : QDialog(parent), m_hasMargins(hasMargins)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QString("QWidget#mainCentralWidget{border-width: %1px; "
                          "border-image: url(:/image/main_window_shadow.png) %1;}"
                          "QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }")
                      .arg(dialog_geometry::margin));

    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName("mainCentralWidget");
    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins({});
    outerLayout->addWidget(m_centralWidget);

    // Needs m_centralWidget as the parent; setHasMargins() below in turn needs m_contentLayout.
    buildCaption();
    m_mainFrame = new QFrame(m_centralWidget);
    m_mainFrame->setObjectName("baseMainFrame");

    m_contentLayout = new QVBoxLayout(m_centralWidget);
    m_contentLayout->setSpacing(0);
    m_contentLayout->addWidget(m_captionLabel);
    m_contentLayout->addWidget(m_mainFrame);
    setHasMargins(hasMargins);

    // Passed as a function, so that the shape can be worked out from the size and radius of the
    // moment rather than from those of the constructor.
    platform::mask_to_body(this, [this] { return opaqueShape(); });
    // A dialog embedded as a child has no window of its own to be translucent, so it counts as
    // able to show the shadow.
    platform::when_translucency_changes(this,
                                        [this] { m_translucent = !isWindow() || platform::can_show_translucency(); });
}

void BaseDialog::buildCaption()
{
    m_captionLabel = new QLabel(m_centralWidget);
    m_captionLabel->setObjectName("mainCaptionTitle");

    m_logoLabel = new QLabel(m_captionLabel);
    m_logoLabel->setPixmap(QPixmap(":/image/app_logo@2x.png"));
    m_logoLabel->setScaledContents(true);

    m_closeButton = new QPushButton(m_captionLabel);
    m_closeButton->setObjectName("mainCaptionCloseBtn");
    m_closeButton->setStyleSheet(
        "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
        "QPushButton#mainCaptionCloseBtn:hover { background-color: #FF5555;}");
    m_closeButton->setIcon(QIcon(":/image/close.png"));
    connect(m_closeButton, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);

    auto* row = new QHBoxLayout(m_captionLabel);
    row->setContentsMargins(10, 0, 6, 0);
    row->setSpacing(0);
    row->addWidget(m_logoLabel);
    row->addStretch();
    row->addWidget(m_closeButton);
    resizeCaption();
}

void BaseDialog::resizeCaption()
{
    // A height of 30 gives a logo of 20 and an indent of 36. The logo starts at 10 and ends at 30,
    // so the title begins 6 px after it.
    const int side = m_captionHeight * 2 / 3;
    m_captionLabel->setFixedHeight(m_captionHeight);
    m_captionLabel->setIndent(side + 16);
    m_logoLabel->setFixedSize(side, side);
    m_closeButton->setFixedSize(side, side);
}

// Replaces the caption's whole style sheet, including the corner rule that setBorderRadius()
// appends. Colours and height must therefore be set before the radius.
void BaseDialog::updateCaptionStyleSheet()
{
    // A colour that was never set is left out: an empty gradient stop would paint the bar black.
    QString rules = QString("font-size: %1px;").arg(m_captionHeight / 2);
    if (!m_titleBarTextColor.isEmpty())
        rules += QString(" color: %1;").arg(m_titleBarTextColor);

    // With only one of the two colours set, first() and last() are the same and the bar gets a
    // single colour.
    QStringList stops{m_titleBarBackgroundColor, m_titleBarBackgroundCloseColor};
    stops.removeAll(QString());
    if (!stops.isEmpty()) {
        rules += QString(" background-color: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2);")
                     .arg(stops.first(), stops.last());
    }
    m_captionLabel->setStyleSheet("QLabel#mainCaptionTitle {" + rules + " }");
}

void BaseDialog::showCaption(bool show)
{
    m_captionShown = show;
    m_captionLabel->setVisible(show);
}

void BaseDialog::setCaptionHeight(int height)
{
    m_captionHeight = height;
    // For a hidden caption the height matters only to the mouse handlers, as the drag band.
    if (!m_captionShown)
        return;
    updateCaptionStyleSheet();
    resizeCaption();
    m_closeButton->setIcon(QIcon(":/image/nav_close.png"));
    m_closeButton->setIconSize({height / 3, height / 3});
}

void BaseDialog::setCaptionText(const QString& text)
{
    m_captionLabel->setText(text);
}

void BaseDialog::setTitleBarBackgroundColor(const QString& color)
{
    m_titleBarBackgroundColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarBackgroundCloseColor(const QString& color)
{
    m_titleBarBackgroundCloseColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::setTitleBarTextColor(const QString& color)
{
    m_titleBarTextColor = color;
    updateCaptionStyleSheet();
}

void BaseDialog::hideCloseBtn()
{
    m_closeButton->hide();
}

void BaseDialog::hideLogo()
{
    m_logoLabel->hide();
}

// With the caption shown, it gets the upper two corners and the frame the lower two; without it
// the frame gets all four. So showCaption() must come first.
void BaseDialog::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    QString frameRule = "QFrame#baseMainFrame{ border-radius: %1px; }";
    if (m_captionShown) {
        frameRule = "QFrame#baseMainFrame{ border-bottom-left-radius: %1px; border-bottom-right-radius: %1px; } ";
        const QString captionRule =
            "QLabel#mainCaptionTitle { border-top-left-radius: %1px; border-top-right-radius: %1px; } ";
        // Added to the present rules, so that the caption's font size and colours stay.
        m_captionLabel->setStyleSheet(m_captionLabel->styleSheet() + captionRule.arg(radius));
    }
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Starts again from the dialog's own sheet, so a second call replaces the earlier radius
    // instead of adding to it.
    m_centralWidget->setStyleSheet(styleSheet() + frameRule.arg(radius));
    // Without margins there is no room in which to paint a shadow.
    m_hasShadow = m_hasMargins;
}

void BaseDialog::setHasMargins(bool on)
{
    m_contentLayout->setContentsMargins(all_around(on ? dialog_geometry::margin : 0));
}

void BaseDialog::setMaskLayer(bool show)
{
    // Made at the first call, after the caption and the frame, and so stacked above both. No
    // layout manages it: it covers the content as it is at the time of the call.
    if (!m_maskLayer) {
        m_maskLayer = new QWidget(m_centralWidget);
        m_maskLayer->setStyleSheet("background-color: rgba(16, 20, 23, 0.5);");
    }
    if (show)
        m_maskLayer->setGeometry(contentRect());
    m_maskLayer->setVisible(show);
}

int BaseDialog::margin() const
{
    return m_hasMargins ? dialog_geometry::margin : 0;
}

void BaseDialog::useFrameSize()
{
    setWindowSize(m_mainFrame->width(), m_mainFrame->height());
}

void BaseDialog::setWindowSize(int width, int height)
{
    // A frame of 354 x 291 with margins of 20 and no caption gives a dialog of 394 x 331; a
    // caption of 30 makes that 361 high.
    const int caption = m_captionShown ? m_captionLabel->height() : 0;
    resize(QSize(width, height + caption).grownBy(all_around(margin())));
    centerWindow(false);
}

void BaseDialog::growToFitContent()
{
    ensurePolished(); // The fonts come from style sheets.
    QLayout* form = m_mainFrame->layout();
    // Drops sizes the layout may have cached before the texts or fonts changed. The frame must
    // already have a layout here.
    form->invalidate();
    // The width is settled first, because the height of wrapped text depends on it. A layout
    // without height-for-width answers -1, and std::max then keeps the height found here.
    QSize size = m_mainFrame->size().expandedTo(form->totalMinimumSize());
    size.setHeight(std::max(size.height(), form->totalHeightForWidth(size.width())));
    m_mainFrame->resize(size);
    useFrameSize();
}

void BaseDialog::centerWindow(bool onScreen)
{
    const QWidget* parent = parentWidget();
    if (!parent || onScreen) {
        owner_screen::centre(this, parent);
        return;
    }
    // mapToGlobal() also serves a parent that is itself a child widget, whose own position is
    // relative. For a parent 800 wide at x = 100, a dialog 394 wide goes to 100 + 203 = 303.
    const QRect area(parent->mapToGlobal(QPoint()), parent->size());
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

QRect BaseDialog::frameGeometry()
{
    return {geometry().topLeft() + QPoint(margin(), margin()), m_mainFrame->size()};
}

void BaseDialog::maximizedOrNormalWindow()
{
    if (!isMaximized()) {
        // Maximised, the content fills the whole window. On the way back the constructor's choice
        // of margins returns, not one made later through setHasMargins().
        setHasMargins(false);
        showMaximized();
        return;
    }
    setHasMargins(m_hasMargins);
    showNormal();
    // A restored window that starts above the top of the screen would have its caption out of
    // reach.
    if (geometry().y() < 0)
        move(geometry().x(), 0);
}

void BaseDialog::enableStretch(bool on)
{
    m_stretchEnabled = on;
    setMouseTracking(true);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over an edge. Only children that exist now are reached, so the form must be built before
    // this call.
    for (QWidget* child : findChildren<QWidget*>())
        child->setMouseTracking(true);
}

/// The caption and the content frame together.
QRect BaseDialog::contentRect() const
{
    // Uses the layout's present margins and not margin(), so it covers the whole window while that
    // is maximised.
    return rect() - m_contentLayout->contentsMargins();
}

/// What is kept of the window on a desktop without translucency: the content and a thin outline.
QRegion BaseDialog::opaqueShape() const
{
    // A stretchable dialog keeps its margin as part of the window.
    if (m_stretchEnabled)
        return rect();
    // One pixel wider on each side, with a radius larger by one, so that the outline follows the
    // corners. The intersection keeps it inside a dialog without margins.
    return platform::rounded_region((contentRect() + all_around(1)) & rect(), m_borderRadius + 1);
}

void BaseDialog::paintSurroundings(const QRect& dirty)
{
    const QRect content = contentRect();
    // Nothing shows through the middle of the content, so a repaint there needs no work. The
    // corners do not count as the middle: with a margin of 20 and a radius of 16 the skipped area
    // starts at 36.
    if ((content - all_around(m_borderRadius)).contains(dirty))
        return;

    QPainter painter(this);
    if (!m_translucent) {
        // Fills everything; the children cover all but the rim, which is left as the outline.
        painter.fillRect(rect(), outline_color);
    } else if (m_hasShadow) {
        platform::paint_shadow(painter, content.translated(shadow_offset), m_borderRadius, shadow_color, shadow_reach,
                               shadow_offset.y() + 1);
    }
}

bool BaseDialog::event(QEvent* event)
{
    // Asked anew at each showing. Painting here rather than in paintEvent() keeps the shadow even
    // if a subclass overrides that method without calling the base.
    if (event->type() == QEvent::Show)
        m_translucent = !isWindow() || platform::can_show_translucency();
    else if (event->type() == QEvent::Paint)
        paintSurroundings(static_cast<QPaintEvent*>(event)->rect());
    return QDialog::event(event);
}

void BaseDialog::mousePressEvent(QMouseEvent* event)
{
    if (m_hasMargins && event->button() == Qt::LeftButton && !isMaximized()) {
        // Each later move is measured from this position and geometry, not from the previous move,
        // so no error adds up.
        m_pressGlobalPos = event->globalPos();
        m_pressGeometry = geometry();
        m_resizeEdges = m_stretchEnabled ? dialog_geometry::edges_at(m_pressGeometry, m_pressGlobalPos) : Qt::Edges();
        // An edge takes precedence over the drag. With a caption of 30 and a margin of 20, presses
        // at y below 50 start one.
        if (!m_resizeEdges && m_captionCanMove && event->y() < m_captionHeight + margin())
            m_drag.press(this, event);
    }
    QDialog::mousePressEvent(event);
}

void BaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pointer = event->globalPos();
    if (m_resizeEdges) {
        // The frame's minimum plus the margins, or the dialog's own minimum where that is larger.
        const QSize minimum = m_mainFrame->minimumSize().grownBy(all_around(margin())).expandedTo(minimumSize());
        setGeometry(dialog_geometry::resized(m_pressGeometry, m_resizeEdges, pointer - m_pressGlobalPos, minimum));
    } else if (const auto target = m_drag.target(event)) {
        const QScreen* underPointer = QGuiApplication::screenAt(pointer);
        // Between screens of unequal size the pointer may be on none; the dialog's own screen then
        // sets the limit.
        const QScreen* limit = underPointer ? underPointer : screen();
        move(dialog_geometry::reachable(*target, platform::available_area(limit), limit->virtualGeometry()));
    } else if (m_hasMargins && m_stretchEnabled) {
        setCursor(isMaximized() ? Qt::ArrowCursor : dialog_geometry::cursor_at(geometry(), pointer));
    }
    QDialog::mouseMoveEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    endGesture();
    QDialog::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A maximised dialog has no margin above its caption, so the band is 30 high instead of 50.
    const int band = m_captionHeight + (isMaximized() ? 0 : margin());
    if (!m_hasMargins || !m_captionCanDbClick || event->y() >= band)
        return;
    // No drag or resize may go on with a geometry from before the switch.
    endGesture();
    maximizedOrNormalWindow();
}

void BaseDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // QDialog would reject at Escape and press the default button at Return or Enter; other keys
    // pass on to it.
    if (m_needESC || (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter))
        QDialog::keyPressEvent(event);
}

void BaseDialog::focusOutEvent(QFocusEvent* event)
{
    // The release may go to another window, and without this the dialog would still follow the
    // pointer on its return.
    endGesture();
    QDialog::focusOutEvent(event);
}

void BaseDialog::endGesture()
{
    m_drag.release();
    m_resizeEdges = {};
}
