#pragma once

#include <QComboBox>

class QStyleOptionComboBox;

/// A combo box that leaves the wheel to the scroll area around it and opens its list with a small gap. Closed, it
/// shows its choice whole where the room allows, and otherwise shortened, with the whole text as its tool tip.
class custom_combox : public QComboBox
{
    Q_OBJECT

public:
    explicit custom_combox(QWidget* parent = nullptr);

    void showPopup() override;
    /// QComboBox's hint, widened by what of the text's field a style sheet gives to the arrow.
    QSize sizeHint() const override;

    /// The text that the closed box shows: its choice, shortened at the right to the room beside the arrow.
    QString shown_text() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Where the text's field ends: before the arrow, where a style sheet has moved the arrow into the field.
    int text_right(const QStyleOptionComboBox& option) const;
    QString shown_text(const QStyleOptionComboBox& option) const;
};
