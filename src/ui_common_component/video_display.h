#pragma once

#include <QImage>
#include <QMutex>
#include <QTimer>
#include <QWidget>

/// Where a frame lies in an area: centred with its aspect ratio kept, with even sides. One that would leave
/// bands of 5 pixels or less is stretched over them.
QRect fit_frame(const QSize& frame, const QSize& area);

/// Paints the latest frame of a camera or a player on black, or on the colour that its owner sets.
class video_display : public QWidget
{
    Q_OBJECT

public:
    explicit video_display(QWidget* parent = nullptr);

    /// Takes 4 bytes a pixel, R G B A or else B G R A. Callable from any thread; the data is not used afterwards.
    void set_frame(const uchar* pixels, int width, int height, bool rgba);
    /// What shows before the first frame and beside a frame of another shape.
    void set_background(const QColor& color);
    /// In full screen the mouse shows and hides the player's bar. The owner changes the window itself.
    void set_full_screen(bool on);

signals:
    void sig_is_visible_player_bar(bool visible);
    void sig_close_full_screen(bool dclick = false);
    void sig_click_playbtn();

public slots:
    void on_update();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMutex frame_mutex; // guards the next three
    QImage frame_image; // already scaled
    QSize source_size;
    QSize area; // the widget's size in device pixels, for the producer's thread

    QColor background = Qt::black;
    bool is_full_screen = false;
    QTimer hide_timer;
};
