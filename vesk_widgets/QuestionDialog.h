#pragma once

#include "vesk_widgets/PromptDialog.h"

#include <memory>

namespace Ui {
class QuestionDialog;
}

/// A modal question. exec() answers Accepted for "OK" alone; the keyboard can only cancel.
class VESK_WIDGETS_EXPORT QuestionDialog : public PromptDialog
{
    Q_OBJECT

public:
    explicit QuestionDialog(const QString& question, QWidget* parent = nullptr);
    ~QuestionDialog() override;

    void setYesButtonText(const QString& text);
    void setNoButtonText(const QString& text);

private:
    const std::unique_ptr<Ui::QuestionDialog> m_ui;
};
