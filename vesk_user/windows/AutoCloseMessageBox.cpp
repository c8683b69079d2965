#include "vesk_user/windows/AutoCloseMessageBox.h"

#include "ui_AutoCloseMessageBox.h"
#include "vesk_core/text_metrics.h"
#include "vesk_user/windows/auto_close_box.h"

AutoCloseMessageBox::AutoCloseMessageBox(QWidget* parent, int msec)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AutoCloseMessageBox>())
{
    ui->setupUi(this);
    auto_close_box::set_up(this, ui->widget_2, msec == 0 ? auto_close_box::default_delay_ms : msec);
}

AutoCloseMessageBox::~AutoCloseMessageBox() = default;

void AutoCloseMessageBox::showMessage(const QString& text, const QRect& rect, QWidget* parent, int elideWidth, int msec,
                                      bool alignLeft, bool modal)
{
    auto* box = new AutoCloseMessageBox(parent, msec);
    box->ensurePolished(); // The label takes its font from the style sheet.
    const QFont font = box->ui->msgText->font();
    const QString shown = elideWidth != 0 ? format_middle_elide_text(text, font, elideWidth) : text;
    box->ui->msgText->setText(shown);
    const int width = format_text_width(shown, font) + auto_close_box::chrome_width;
    const int x = alignLeft ? rect.left() : rect.left() + (rect.width() - width) / 2;
    box->move(x, rect.top() + (rect.height() - box->height()) / 2);
    auto_close_box::show(box, modal);
}
