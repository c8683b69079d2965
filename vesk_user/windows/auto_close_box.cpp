#include "vesk_user/windows/auto_close_box.h"

#include "platform/desktop/window_effects.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QVariant>

namespace auto_close_box {

namespace {

constexpr int panel_radius = 4;

/// Closes its box once the box has been up for the whole delay. The delay runs from the box's showing, not from its
/// making, and on a precise timer: Qt's default one for such delays may fire 5 % early.
class closer : public QObject
{
public:
    closer(QDialog* box, int delay_ms) : QObject(box), m_box(box)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(delay_ms);
        connect(&m_timer, &QTimer::timeout, box, &QDialog::close);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::Show && !m_timer.isActive())
            m_timer.start();
        return false;
    }

private:
    QDialog* const m_box;
    QTimer m_timer;
};

} // namespace

void set_up(QDialog* box, QWidget* panel, int delay_ms)
{
    box->setWindowFlags(box->windowFlags() | Qt::FramelessWindowHint);
    box->setAttribute(Qt::WA_TranslucentBackground);
    box->setProperty("m_bNoUseMaskLayer", "true");
    platform::mask_to_body(box, panel, panel_radius);
    new closer(box, delay_ms);
}

void show(QDialog* box, bool modal)
{
    // A box without a parent would otherwise live until the program ends.
    if (!box->parentWidget())
        box->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        box->exec();
    else
        box->show();
}

} // namespace auto_close_box
