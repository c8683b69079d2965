#pragma once

#include <QPushButton>

/// An on/off switch shown as one of two icons. It starts on, and the user toggles it at most once per
/// clock second, because what it switches is slow to start and stop.
class switch_btn : public QPushButton
{
    Q_OBJECT

public:
    explicit switch_btn(QWidget* parent = nullptr);

    bool set_icons(const QString& on_icon, const QString& off_icon);
    /// Emits switchBtnStatu when the state changes.
    void set_status(bool on);
    bool status() const { return m_on; }
    /// Disables the switch and shows this icon.
    void set_disabled_icon(const QString& icon);

signals:
    void switchBtnStatu(bool bOn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void show_state(bool on);

    bool m_pressed = false;
    bool m_on = true;
    QString m_on_icon;
    QString m_off_icon;
    qint64 m_last_press = 0; // Unix time
};
