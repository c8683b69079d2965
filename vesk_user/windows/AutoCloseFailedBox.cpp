#include "vesk_user/windows/AutoCloseFailedBox.h"

#include "ui_AutoCloseFailedBox.h"
#include "vesk_core/text_metrics.h"
#include "vesk_user/windows/auto_close_box.h"

AutoCloseFailedBox::AutoCloseFailedBox(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AutoCloseFailedBox>())
{
    ui->setupUi(this);
    auto_close_box::set_up(this, ui->widget_2, auto_close_box::default_delay_ms);
}

AutoCloseFailedBox::~AutoCloseFailedBox() = default;

void AutoCloseFailedBox::showFailed(const QString& text, const QRect& rect, QWidget* parent, bool modal)
{
    auto* box = new AutoCloseFailedBox(parent);
    box->ensurePolished(); // The label takes its font from the style sheet.
    box->ui->msgText->setText(text);
    const int width = format_text_width(text, box->ui->msgText->font()) + auto_close_box::chrome_width;
    box->move(rect.left() + (rect.width() - width) / 2, rect.top() + (rect.height() - box->height()) / 2);
    auto_close_box::show(box, modal);
}
