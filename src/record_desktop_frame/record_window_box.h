#pragma once

#include "record_common/source_card.h"

#include <memory>

class arrow_tip_wgt;

namespace Ui {
class record_window_box;
}

/// The card that starts the choice of a window. Its button emits clicked(), like a press on the card.
class record_window_box : public source_card
{
    Q_OBJECT

public:
    explicit record_window_box(QWidget* parent = nullptr);
    ~record_window_box() override;

    /// Sets the button's caption.
    void set_window_text(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;

private:
    void show_tip();

    const std::unique_ptr<Ui::record_window_box> ui;
    arrow_tip_wgt* m_tip = nullptr;
};
