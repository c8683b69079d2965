#include "vesk_user/windows/auto_close_box.h"

#include "platform/desktop/window_effects.h"

#include <QDialog>
#include <QTimer>
#include <QVariant>

namespace auto_close_box {

namespace {
constexpr int panel_radius = 4;
}

void set_up(QDialog* box, QWidget* panel, int delay_ms)
{
    box->setWindowFlags(box->windowFlags() | Qt::FramelessWindowHint);
    box->setAttribute(Qt::WA_TranslucentBackground);
    box->setProperty("m_bNoUseMaskLayer", "true");
    platform::mask_to_body(box, panel, panel_radius);
    QTimer::singleShot(delay_ms, box, &QDialog::close);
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
