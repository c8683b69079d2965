#pragma once

#include "vesk_widgets/PromptDialog.h"

#include <memory>

namespace Ui {
class MessageDialog;
}

/// A modal message with one confirming button.
class VESK_WIDGETS_EXPORT MessageDialog : public PromptDialog
{
    Q_OBJECT

public:
    static void information(const QString& message, QWidget* parent = nullptr);

    /// With a caption for the button; true when that button ended the dialog.
    static bool information(const QString& message, const QString& buttonText, QWidget* parent);

    /// With a rich-text message that opens `url` when it is clicked.
    static void information(const QString& message, const QUrl& url, QWidget* parent);

private:
    MessageDialog(const QString& message, QWidget* parent);
    ~MessageDialog() override;

    void setUrl(const QUrl& url);
    bool run();

    const std::unique_ptr<Ui::MessageDialog> m_ui;
};
