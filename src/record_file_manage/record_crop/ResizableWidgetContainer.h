#pragma once

#include <QWidget>

class ResizableWidget;

/// Lies over the editor's preview: holds the crop rectangle, paints its frame and dims what is outside it.
class ResizableWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit ResizableWidgetContainer(QWidget* parent = nullptr);

    void setCropRect(const QRect& rect);
    QRect cropRect() const;

signals:
    /// The user has changed the rectangle.
    void newGeometry(QRect rect);

protected:
    /// Makes the rectangle cover everything.
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ResizableWidget* cropWidget;
};
