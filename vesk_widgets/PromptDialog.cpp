#include "vesk_widgets/PromptDialog.h"

PromptDialog::PromptDialog(QWidget* parent, int dragHeight) : BaseDialog(parent, true)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(dragHeight);
}
