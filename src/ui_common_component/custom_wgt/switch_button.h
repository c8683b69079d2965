#pragma once

#include <QPixmap>
#include <QPushButton>

/// An on/off switch painted from two pictures, which also give it its size. It starts on.
class switch_button : public QPushButton
{
    Q_OBJECT

public:
    explicit switch_button(QWidget* parent = nullptr);

    /// False when a picture does not load.
    bool set_images(const QString& on_path, const QString& off_path);
    /// Emits nothing.
    void set_status(bool on);
    bool status() const { return m_on; }

signals:
    void switchBtnStatu(bool bOn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
    bool m_on = true;
    QPixmap m_on_image;
    QPixmap m_off_image;
};
