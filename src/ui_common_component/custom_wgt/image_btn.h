#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QVariant>

#include <array>

/// A push button with one picture for each of its states.
class image_btn : public QPushButton
{
    Q_OBJECT

public:
    explicit image_btn(QWidget* parent = nullptr);

    /// Takes the normal, hover, pressed and disabled pictures from one image, left to right, and their size.
    bool load_strip(const QString& path);
    /// Takes four double-resolution pictures.
    bool set_images(const QString& normal, const QString& hover, const QString& pressed, const QString& disabled);
    void set_btn_enabled(bool enabled);

    void set_data(const QVariant& value) { m_data = value; }
    QVariant data() const { return m_data; }
    void set_tip(const QString& tip);
    QString tip() const { return m_tip; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum State { Normal, Hover, Pressed, Disabled, StateCount };

    void set_state(State state);

    State m_state = Normal;
    QVariant m_data;
    std::array<QPixmap, StateCount> m_images;
    bool m_pressed = false;
    bool m_enabled = true;
    QString m_tip;
};
