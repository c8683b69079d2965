#include "create_item.h"

#include "YGraphicsArrowItem.h"
#include "YGraphicsEllipseItem.h"
#include "YGraphicsLineItem.h"
#include "YGraphicsPenItem.h"
#include "YGraphicsRectItem.h"
#include "YGraphicsTextItemV3.h"
#include "YGraphicsTipItem.h"

namespace Y_Image_Drawer_GUI {

namespace {

constexpr QSizeF first_box_size(2, 2);
constexpr qreal highlight_opacity = 0.5;

template <class Shape, class... Arguments>
std::unique_ptr<Shape> create_shape(const QPen& pen, Arguments... arguments)
{
    auto shape = std::make_unique<Shape>(arguments...);
    shape->setPen(pen);
    return shape;
}

} // namespace

std::unique_ptr<QGraphicsItem> create_item(int draw_type, QPoint point, const QColor& color, int size)
{
    QPen pen(color, size, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    switch (draw_type) {
    case draw_rectangle:
        return create_shape<YGraphicsRectItem>(pen, point, first_box_size);
    case draw_ellipse:
        return create_shape<YGraphicsEllipseItem>(pen, point, first_box_size);
    case draw_line:
        return create_shape<YGraphicsLineItem>(pen, point);
    case draw_pen:
        return create_shape<YGraphicsPenItem>(pen, point);
    case draw_highlight: {
        QColor translucent = color;
        translucent.setAlphaF(highlight_opacity);
        pen.setColor(translucent);
        return create_shape<YGraphicsPenItem>(pen, point);
    }
    case draw_arrow: {
        pen.setStyle(Qt::NoPen);
        auto arrow = create_shape<YGraphicsArrowItem>(pen, point);
        arrow->setBrush(color);
        return arrow;
    }
    case draw_text: {
        auto text = std::make_unique<YGraphicsTextItemV3>(size);
        text->setPos(point);
        text->set_text_color(color);
        return text;
    }
    case draw_badge: {
        auto badge = std::make_unique<YGraphicsTipItem>(color, size);
        badge->center_on(point);
        return badge;
    }
    default:
        return nullptr;
    }
}

} // namespace Y_Image_Drawer_GUI
