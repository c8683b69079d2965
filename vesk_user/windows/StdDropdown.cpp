#include "vesk_user/windows/StdDropdown.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>

namespace {

constexpr int visible_rows = 6;

const QString block_one = QStringLiteral(
    "StdDropdown { background-color: #E7E7E7; color: #707070; } StdDropdown::drop-down { border-width: 0px; width: "
    "%1px; height: %1px; margin-right: %1px; }StdDropdown QListView { background-color: #F1F1F1; border: 1px solid "
    "#E7E7E7; border-radius: 6px; margin: %2px %1px 0 %1px;}StdDropdown QListView::item{ height: %3px; "
    "padding-left: 2px; color: #707070; border-radius: 6px; }StdDropdown QListView::item:selected { "
    "background-color: #B7B7B7; color:#ffffff; }");
const QString block_two =
    QStringLiteral("StdDropdown{ font-size: %1px; } StdDropdown QListView { font-size: %1px; font-weight: 400; } ");
const QString block_three = QStringLiteral("StdDropdown { border-radius: %1px; padding-left: %1px;} ");

} // namespace

StdDropdown::StdDropdown(QWidget* parent)
    : QComboBox(parent)
    , m_layout(new QHBoxLayout(this))
    , m_iconLabel(new QLabel(this))
    , m_tailLabel(new QLabel(this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_size / 2, 0, m_size / 2, 0);
    m_iconLabel->setFixedSize(m_size * 2 / 3, m_size * 2 / 3);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_tailLabel->setFixedSize(m_size * 2 / 3, m_size * 2 / 3);
    m_tailLabel->setScaledContents(true);
    m_tailLabel->setPixmap(m_dropDown);
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch();
    m_layout->addWidget(m_tailLabel);

    setAttribute(Qt::WA_TranslucentBackground);
    setMaxVisibleItems(visible_rows);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setStyleSheet(QString());
    setView(new QListView(this));
    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
}

void StdDropdown::setIcon(const QPixmap& picture)
{
    m_iconLabel->setPixmap(picture);
    m_iconLabel->show();
}

void StdDropdown::setTailIcon(const QPixmap& picture)
{
    m_tailLabel->setPixmap(picture);
}

void StdDropdown::addItem(const QString& text, const QVariant& userData)
{
    QComboBox::addItem(text, userData);
    setStyleSheet(styleSheet());
}

void StdDropdown::setStyleSheet(const QString& styleSheet)
{
    QString sheet = styleSheet;
    const QString one = block_one.arg(m_size / 2 - 6).arg(m_size / 5).arg(m_size * 5 / 6);
    const QString two = block_two.arg(m_size * 3 / 5);
    const QString three = block_three.arg(m_size / 2);
    if (!sheet.contains(one))
        sheet.prepend(one);
    if (!sheet.contains(two))
        sheet.append(two);
    if (!sheet.contains(three))
        sheet.append(three);
    QWidget::setStyleSheet(sheet);
}

void StdDropdown::onToggled(bool /*checked*/)
{
    setStyleSheet(styleSheet());
}

void StdDropdown::mousePressEvent(QMouseEvent* event)
{
    if (m_popupOpen) {
        m_popupOpen = false;
        clearFocus();
    } else {
        m_popupOpen = true;
        m_tailLabel->setPixmap(m_dropUp);
    }
    QComboBox::mousePressEvent(event);
}

void StdDropdown::hidePopup()
{
    m_tailLabel->setPixmap(m_dropDown);
    m_popupOpen = false;
    QComboBox::hidePopup();
}

void StdDropdown::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    m_size = height();
    m_layout->setContentsMargins(m_size / 2, 0, m_size / 2, 0);
    m_iconLabel->setFixedSize(m_size * 2 / 3, m_size * 2 / 3);
    m_tailLabel->setFixedSize(m_size * 2 / 3, m_size * 2 / 3);
    setStyleSheet(styleSheet());
}
