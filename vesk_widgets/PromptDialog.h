#pragma once

#include "vesk_widgets/BaseDialog.h"

#include <QAbstractButton>

/// What the small boxes share: a rounded tool window whose form brings its own cross in place of the caption bar.
class VESK_WIDGETS_EXPORT PromptDialog : public BaseDialog
{
protected:
    PromptDialog(QWidget* parent, int dragHeight);

    /// Builds a Designer form that has a `closeBtn` into the content frame.
    template <typename Form>
    void setUpForm(Form& form)
    {
        form.setupUi(m_mainFrame);
        setBorderRadius(corner_radius);
        connect(form.closeBtn, &QAbstractButton::clicked, this, &QDialog::reject);
    }

    /// Grows the dialog until neither the message nor a button's caption is cut.
    void fitToTexts();

private:
    static constexpr int corner_radius = 16;
};
