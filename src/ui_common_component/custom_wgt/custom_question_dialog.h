#pragma once

#include "card_dialog.h"

#include <memory>

namespace Ui {
class custom_question_dialog;
}

/// The question and notice box. OK accepts; Cancel and the close button reject.
class custom_question_dialog : public card_dialog
{
    Q_OBJECT

public:
    explicit custom_question_dialog(const QString& message, QWidget* parent = nullptr);
    ~custom_question_dialog() override;

    void set_ok_text(const QString& text);
    void set_cancel_text(const QString& text);
    /// Replaces the two buttons by one that accepts.
    void set_single_button_text(const QString& text);
    /// Replaces the message by three left-aligned blocks of rich text, the middle one in orange.
    void set_rich_message(const QString& first, const QString& highlighted, const QString& last);
    void set_align_left();
    /// From now on OK emits sig_click_okbtn and leaves the box open.
    void use_ok_signal();
    void hide_buttons();

signals:
    void sig_click_okbtn();

private:
    void on_ok();

    std::unique_ptr<Ui::custom_question_dialog> ui;
    bool m_ok_closes = true;
};
