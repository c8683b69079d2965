#pragma once

#include <QPixmap>
#include <QPushButton>

/// A push button with four pictures: normal, hovered, checked, and checked while hovered. The shown one changes on
/// entering, leaving and toggling, not when a picture is set.
class StdIconHoverButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdIconHoverButton(QWidget* parent = nullptr);

    void setNormalPixmap(const QPixmap& picture) { m_normal = picture; }
    void setCheckedPixmap(const QPixmap& picture) { m_checked = picture; }
    void setHoverPixmap(const QPixmap& picture) { m_hover = picture; }
    void setCheckedHoverPixmap(const QPixmap& picture) { m_checkedHover = picture; }

public slots:
    /// Shows the hovered picture for the present state; a toggle happens under the pointer. The argument is unused.
    void onToggled(bool bToggled);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool isOn() const { return isCheckable() && isChecked(); }

    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_checkedHover;
};
