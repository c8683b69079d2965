#pragma once

#include <QComboBox>

/// A combo box that leaves the wheel to the scroll area around it and opens its list with a small gap.
class custom_combox : public QComboBox
{
    Q_OBJECT

public:
    explicit custom_combox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
