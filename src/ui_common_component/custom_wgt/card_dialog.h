#pragma once

#include "vesk_widgets/BaseDialog.h"

class QPushButton;

/// Base of the small dialogs that are one white rounded card without a caption. The subclass sets its form up
/// on m_mainFrame and then calls fit_to_form().
class card_dialog : public BaseDialog
{
    Q_OBJECT

protected:
    /// A press within drag_height of the card's top drags the dialog.
    card_dialog(int drag_height, QWidget* parent);

    void fit_to_form();
    /// The orange and the white button.
    static void style_as_primary(QPushButton* button);
    static void style_as_secondary(QPushButton* button);

    /// Grows the dialog about its centre where its size, even a fixed one, would clip a long translation.
    void showEvent(QShowEvent* event) override;

private:
    QRect m_centred; // where fit_to_form() put the dialog
};
