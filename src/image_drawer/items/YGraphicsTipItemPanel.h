#pragma once

#include <QFrame>

namespace Y_Image_Drawer_GUI {

/// The face of a numbered badge: a coloured disc with the next number of `tip_counter`.
class YGraphicsTipItemPanel : public QFrame
{
public:
    YGraphicsTipItemPanel(const QColor& color, int size);

    int get_number() const { return number; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont number_font() const;

    const QColor color;
    const int number;
    const int font_size;
};

} // namespace Y_Image_Drawer_GUI
