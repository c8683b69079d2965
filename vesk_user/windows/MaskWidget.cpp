#include "vesk_user/windows/MaskWidget.h"

#include "ui_MaskWidget.h"

#include <QApplication>
#include <QEvent>

MaskWidget::MaskWidget(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::MaskWidget>())
{
    setUp();
    hide();
}

MaskWidget::MaskWidget(const QStringList& names, QWidget* maskParent, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MaskWidget>())
{
    setUp();
    setMaskParent(maskParent);
    m_names = names;
    show();
}

MaskWidget::~MaskWidget() = default;

void MaskWidget::setUp()
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    qApp->installEventFilter(this);
}

MaskWidget* MaskWidget::instance()
{
    static MaskWidget* mask = new MaskWidget;
    return mask;
}

void MaskWidget::setMaskParent(QWidget* widget)
{
    setParent(widget);
    if (widget) {
        setFixedSize(widget->width(), widget->height());
        move(0, 0);
    }
    setVisible(widget != nullptr);
}

void MaskWidget::setNames(const QStringList& names)
{
    if (m_names != names)
        m_names = names;
}

bool MaskWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool named = m_names.contains(watched->objectName());
    if (named && event->type() == QEvent::Hide) {
        hide();
    } else if (named && event->type() == QEvent::Show) {
        show();
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            widget->activateWindow();
            widget->setFocus(Qt::ActiveWindowFocusReason);
            stackUnder(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}
