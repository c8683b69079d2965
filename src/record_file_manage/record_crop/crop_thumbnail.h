#pragma once

#include <QFrame>
#include <QImage>

class spinner;

/// One cell of the trim timeline: a spinner until it is given a picture.
class crop_thumbnail : public QFrame
{
public:
    static constexpr QSize cell_size{65, 50};

    explicit crop_thumbnail(QWidget* parent = nullptr);

    /// The picture fills the cell, or with `half_size` stands in its middle.
    void set_image(const QImage& image, bool half_size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scale_picture();

    spinner* m_spinner;
    QImage m_source;
    bool m_half_size = false;
    QImage m_picture;
};
