/*
 * Gives each kind of notice its icon and colours and shows it as a ToastWidget, waiting for its
 * end only when modal.
 */
#include "vesk_widgets/AutoCloseFloatTip.h"

#include "vesk_widgets/ToastWidget.h"

namespace {

void show_toast(const ToastWidget::Look& look, QWidget* parent, const QString& text, bool modal, int ms)
{
    // On the heap, because a toast that is not modal must outlive this call.
    auto* toast = new ToastWidget(text, look, ms, parent);
    if (modal)
        toast->exec();
    else
        toast->show();
}

} // namespace

void AutoCloseFloatTip::error(QWidget* parent, const QString& text, bool modal, int ms)
{
    show_toast({":/image/msg_failed_icon@2x.png", "#FEF0F0", "#FDE2E2", "#F85959"}, parent, text, modal, ms);
}

void AutoCloseFloatTip::success(QWidget* parent, const QString& text, bool modal, int ms)
{
    show_toast({":/image/msg_success_icon@2x.png", "#F0F9EB", "#E1F3D8", "#42C546"}, parent, text, modal, ms);
}

void AutoCloseFloatTip::message(QWidget* parent, const QString& text, bool modal, int ms)
{
    // Alpha 204 of 255 makes the black 80 % opaque.
    const QColor dark(0, 0, 0, 204);
    show_toast({{}, dark, dark, Qt::white}, parent, text, modal, ms);
}
