#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QBoxLayout;
class QLabel;

/// Base of the buttons made of an icon and a text, whose plate, icon and text colour change under the mouse.
/// They act on the press and so never show a pressed look; the setters take one only to read like a style sheet.
class icon_text_btn : public QWidget
{
    Q_OBJECT

public:
    void set_contents_margins(int left, int top, int right, int bottom);
    void set_spacing(int spacing);
    void set_background_colors(const QColor& normal, const QColor& hover, const QColor& pressed);
    void set_radius(int radius);
    /// The pictures have double resolution.
    void set_icons(const QString& normal, const QString& hover, const QString& pressed);
    void set_icon(const QString& path);
    void set_text(const QString& text);
    void set_text_style_sheet(const QString& style);
    void set_text_style(const QString& size, const QString& family, const QString& weight, const QString& color,
                        const QString& hover_color, const QString& pressed_color);
    void set_hover_enabled(bool enabled) { m_hover_enabled = enabled; }

protected:
    icon_text_btn(const QColor& background, QWidget* parent);

    /// Hands over the subclass's layout and labels; call it from the constructor.
    void set_parts(QBoxLayout* layout, QLabel* icon, QLabel* text);
    virtual void on_left_press() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    struct Look {
        QColor background;
        QPixmap icon;
        QString text_style;
    };

    /// Shows the hover look or the normal one, as the pointer is on the button or not.
    void show_hovered(bool hovered);
    void show_look(const Look& look);

    QBoxLayout* m_layout = nullptr;
    QLabel* m_icon_label = nullptr;
    QLabel* m_text_label = nullptr;
    Look m_normal;
    Look m_hover;
    QColor m_background;
    int m_radius = 0;
    bool m_hovered = false;
    bool m_hover_enabled = true;
};
