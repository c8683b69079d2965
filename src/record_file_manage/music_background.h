#pragma once

#include <QWidget>

/// The grey cover with a music icon that stands in for the picture of an audio file. The mouse goes through it.
class music_background : public QWidget
{
public:
    explicit music_background(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
