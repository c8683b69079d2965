#pragma once

#include "vesk_widgets/export.h"

#include <QComboBox>

class QHBoxLayout;
class QLabel;

/// A combo box with a leading icon, an arrow that flips while its frameless list is open, and no use for the wheel.
class VESK_WIDGETS_EXPORT StdIconDropdown : public QComboBox
{
    Q_OBJECT

public:
    explicit StdIconDropdown(QWidget* parent = nullptr);

    void setIcon(const QPixmap& picture);
    void setTailIcon(const QPixmap& picture);

    void showPopup() override;
    void hidePopup() override;

public slots:
    /// Applies `styleSheet` on top of the default rules.
    void setStyleSheet(const QString& styleSheet);
    /// Applies the current sheet again.
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* /*event*/) override {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToHeight(int height);
    int listGap() const { return m_iconHeight / 5; }

    int m_iconHeight = 0; ///< The height that icon, margins and default rules are made for.
    bool m_popupShown = false;
    QString m_defaultSheet; ///< The part of the current sheet that is not the caller's.
    QHBoxLayout* m_layout;
    QLabel* m_iconLabel;
    QLabel* m_tailLabel;
    const QPixmap m_dropDownPixmap{":/image/std_dropdown.png"};
    const QPixmap m_dropUpPixmap{":/image/std_dropup.png"};
};
