/*
 * Dresses a combo box with a leading icon, its own arrow and a frameless list. Its measures follow
 * from the height: each resize runs fitToHeight(), which sets margins and icon size and then
 * rebuilds the style sheet with the new list gap. setStyleSheet() keeps the caller's rules apart
 * from the default ones, so it can run again and again on its own result. showPopup() and
 * hidePopup() switch the arrow.
 */
#include "vesk_widgets/StdIconDropdown.h"

#include "platform/desktop/window_effects.h"
#include "vesk_widgets/ComboView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStylePainter>

namespace {

constexpr int initial_height = 30;
constexpr int visible_rows = 6;
constexpr int list_mask_radius = 6; // Cuts off all that the list's own corners leave transparent.
constexpr QSize arrow_size(8, 5);

// Without "combobox-popup: 0" some styles open a menu, which ignores the limit of visible rows.
constexpr char default_sheet[] =
    "StdIconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding-left: 12px; "
    "border: 1px solid #DFE5EA; font-size: 12px; font-weight: 400; combobox-popup: 0;} "
    "StdIconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "StdIconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); font-size: 12px; "
    "border-radius: 4px; outline: 0; margin: %1px 0 0 0;}"
    "StdIconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; border-top-left-radius: 4px; "
    "border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); }"
    "StdIconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }"
    "StdIconDropdown:disabled { background-color: transparent; color:#c0c0c0; }";

} // namespace

StdIconDropdown::StdIconDropdown(QWidget* parent)
    : QComboBox(parent)
    , m_layout(new QHBoxLayout(this))
    , m_iconLabel(new QLabel(this))
    , m_tailLabel(new QLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMaxVisibleItems(visible_rows);
    // The combo box puts the view into its popup, so the window set up below is the right one only
    // after this call.
    setView(new ComboView);
    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(popup, [this, popup] {
        // The mask leaves out the strip above the list that the sheet's top margin keeps empty.
        // Both use listGap(), read afresh here, as it changes with the height.
        return platform::rounded_region(popup->rect().adjusted(0, listGap(), 0, 0), list_mask_radius);
    });
    // This setting holds for the whole application, not for this box alone.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);

    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_tailLabel->setScaledContents(true);
    m_tailLabel->setFixedSize(arrow_size);
    m_tailLabel->setPixmap(m_dropDownPixmap);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();
    m_layout->addWidget(m_tailLabel);
    // Needs the layout and both labels, and applies the default sheet for the first time.
    fitToHeight(initial_height);
}

void StdIconDropdown::setIcon(const QPixmap& picture)
{
    m_iconLabel->setPixmap(picture);
    // Hidden until the first picture, the label takes no room in the layout.
    m_iconLabel->show();
}

void StdIconDropdown::setTailIcon(const QPixmap& picture)
{
    m_tailLabel->setPixmap(picture);
}

void StdIconDropdown::setStyleSheet(const QString& styleSheet)
{
    // The current sheet begins with the old default rules, which must be cut out before
    // m_defaultSheet changes. From height 30 to 40 the gap goes from 6 to 8; without the cut,
    // every resize would add another copy of the rules.
    const QString own = QString(styleSheet).remove(m_defaultSheet);
    m_defaultSheet = QString(default_sheet).arg(listGap());
    QComboBox::setStyleSheet(m_defaultSheet + own);
}

void StdIconDropdown::onToggled(bool /*checked*/)
{
    setStyleSheet(styleSheet());
}

void StdIconDropdown::fitToHeight(int height)
{
    // Stored first, as listGap() reads it while the sheet is built. A height of 30 gives side
    // margins of 15, an icon of 20 and a gap of 6.
    m_iconHeight = height;
    m_layout->setContentsMargins(height / 2, 0, height / 2, 0);
    m_iconLabel->setFixedSize(height * 2 / 3, height * 2 / 3);
    setStyleSheet(styleSheet());
}

void StdIconDropdown::showPopup()
{
    // QComboBox opens no list when there are no items, so the arrow must not flip then: no closing
    // would turn it back.
    m_popupShown = count() > 0;
    if (m_popupShown)
        m_tailLabel->setPixmap(m_dropUpPixmap);
    QComboBox::showPopup();
}

void StdIconDropdown::hidePopup()
{
    m_popupShown = false;
    m_tailLabel->setPixmap(m_dropDownPixmap);
    QComboBox::hidePopup();
}

void StdIconDropdown::mousePressEvent(QMouseEvent* event)
{
    if (m_popupShown)
        clearFocus();
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::paintEvent(QPaintEvent* /*event*/)
{
    // The current item's own icon would double the leading one.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Only this copy of the option is changed; the items keep their icons in the list.
    option.currentIcon = {};
    option.iconSize = {};

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void StdIconDropdown::resizeEvent(QResizeEvent* /*event*/)
{
    // The width plays no part in the measures; the layout's stretch takes up any change of it.
    fitToHeight(height());
}
