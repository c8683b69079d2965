#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

class QComboBox;

/// Base of the recording pages' cards: a white body whose border shows selection and hovering.
class source_card : public base_wgt
{
    Q_OBJECT

public:
    /// Makes a press on one of the cards select it and deselect the others.
    static void select_on_click(const QList<source_card*>& cards);

    /// Selection is only a look; it does not decide what is recorded.
    void set_selected(bool selected);

protected:
    explicit source_card(QWidget* parent);

    /// Gives the form's "main_wgt" the cards' common look.
    void set_body(QWidget* body);
    /// Gives a drop-down the cards' common look.
    static void style_list(QComboBox* list);

    virtual void retranslate() = 0;

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void set_border(const char* colour);

    QWidget* m_body = nullptr;
    bool m_selected = false;
};
