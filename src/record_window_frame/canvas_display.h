#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <QWindow>

using obs_display_t = struct obs_display;

/// A widget into whose own native window libobs renders, on its graphics thread, whatever the draw callbacks of its
/// display draw. The display is made once the window is exposed, follows the widget's size in device pixels, is drawn
/// only while the widget is shown, and goes with the widget or, before that, when the engine shuts down.
class canvas_display : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor displayBackgroundColor READ display_background_color WRITE set_display_background_color)

public:
    explicit canvas_display(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~canvas_display() override;

    /// Null until made, and again after the engine has shut down.
    obs_display_t* get_display() const { return m_display; }
    /// Makes the display unless it exists; without `force` only on an exposed window.
    void create_display(bool force = false);
    /// The widget's size in device pixels.
    QSize pixel_size() const;

    QColor display_background_color() const;
    void set_display_background_color(const QColor& color);

    QPaintEngine* paintEngine() const override { return nullptr; }

signals:
    /// After every attempt to make the display, also a failed one.
    void DisplayCreated(canvas_display* display);
    void DisplayResized();
    /// The display is about to go; its draw callbacks must be removed now.
    void DisplayDestroying(canvas_display* display);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void destroy_display();
    void apply_background_color();
    void watch_native_window();
    void resize_display();

    obs_display_t* m_display = nullptr;
    quint32 m_background_color = 0xFF4C4C4C; ///< Red in the low byte, alpha in the high one.
    bool m_engine_gone = false;
    QPointer<QWindow> m_watched;
};
