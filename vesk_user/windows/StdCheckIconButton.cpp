#include "vesk_user/windows/StdCheckIconButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString base_block = QStringLiteral(
    "StdCheckIconButton { border: 0; color: #707070; background-color: #fff; } "
    "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; } StdCheckIconButton:hover { color: #818181; } ");
const QString size_block =
    QStringLiteral("StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ");

} // namespace

StdCheckIconButton::StdCheckIconButton(QWidget* parent) : QPushButton(parent), m_iconLabel(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_iconLabel);
    layout->addStretch();
    m_iconLabel->setFixedSize(m_iconSize, m_iconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(m_unchecked);
    setCheckable(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QString());
    connect(this, &QPushButton::toggled, this, &StdCheckIconButton::onToggled);
}

void StdCheckIconButton::setIconPixmap(const QPixmap& picture)
{
    m_iconLabel->setPixmap(picture);
}

void StdCheckIconButton::setStyleSheet(const QString& styleSheet)
{
    QString sheet = styleSheet;
    if (!sheet.contains(base_block))
        sheet.prepend(base_block);
    const QString sized = size_block.arg(m_iconSize * 2 / 3 + 6).arg(m_iconSize * 3 / 5);
    if (!sheet.contains(sized))
        sheet.append(sized);
    QWidget::setStyleSheet(sheet);
}

void StdCheckIconButton::onToggled(bool checked)
{
    m_iconLabel->setPixmap(checked ? m_checked : m_unchecked);
    setStyleSheet(styleSheet());
}

void StdCheckIconButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    m_iconSize = height();
    m_iconLabel->setFixedSize(m_iconSize, m_iconSize);
    setStyleSheet(styleSheet());
}
