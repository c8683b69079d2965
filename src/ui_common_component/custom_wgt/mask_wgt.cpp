/*
 * Filters the events of the whole application so that the mask follows the windows named in
 * m_names: their Hide hides it, and their Show shows it again and gives that window the focus.
 * cover_widget ties it to a cover as a child.
 */
#include "mask_wgt.h"

#include "ui_mask_wgt.h"

#include <QCoreApplication>
#include <QPointer>

mask_wgt::mask_wgt(QWidget* parent) : QDialog(parent)
{
    Ui::MaskWidget().setupUi(this);
    hide();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    QCoreApplication::instance()->installEventFilter(this);
}

mask_wgt::mask_wgt(QStringList names, QWidget* cover, QWidget* parent) : mask_wgt(parent)
{
    cover_widget(cover);
    m_names = std::move(names);
    show();
}

mask_wgt* mask_wgt::instance()
{
    static QPointer<mask_wgt> shared;
    // The QPointer turns null when a cover deletes the mask as its child, and the next call then
    // makes a new one.
    if (!shared)
        shared = new mask_wgt;
    return shared;
}

void mask_wgt::cover_widget(QWidget* cover)
{
    // Clears the window type, so the mask is a plain child and (0, 0) means the cover's corner. It
    // also hides the mask, hence the setVisible below.
    setParent(cover);
    if (cover) {
        setFixedSize(cover->size());
        move(0, 0);
        raise();
    }
    setVisible(cover != nullptr);
}

bool mask_wgt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && m_names.contains(watched->objectName()))
        hide();
    else if (event->type() == QEvent::Show && m_names.contains(watched->objectName()))
        follow_shown(watched);
    // The filter only observes; true would swallow events throughout the program.
    return false;
}

void mask_wgt::follow_shown(QObject* shown)
{
    show();
    auto* widget = qobject_cast<QWidget*>(shown);
    if (!widget)
        return;
    widget->activateWindow();
    widget->setFocus(Qt::ActiveWindowFocusReason);
    stackUnder(widget);
}
