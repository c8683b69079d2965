/*
 * Sets up the window that the small boxes share and widens it to its texts.
 */
#include "vesk_widgets/PromptDialog.h"

#include <QLayout>

PromptDialog::PromptDialog(QWidget* parent, int dragHeight) : BaseDialog(parent, true)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(dragHeight);
}

void PromptDialog::fitToTexts()
{
    // Fonts from the style sheet must be in force before the size hints are measured.
    ensurePolished();
    // Nested layouts of a hidden window keep their old hints.
    for (QLayout* layout : m_mainFrame->findChildren<QLayout*>())
        layout->invalidate();
    // The width only grows: 300 with a hint of 340 becomes 340, with a hint of 250 it stays 300.
    m_mainFrame->resize(std::max(m_mainFrame->width(), m_mainFrame->sizeHint().width()), m_mainFrame->height());
    growToFitContent();
}
