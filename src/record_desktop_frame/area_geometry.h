#pragma once

#include <QRect>
#include <QRegion>
#include <QVector>

#include <optional>

/// The shortest side that the user can give a recording area.
inline constexpr int least_area_side = 100;

/// The square of a resize handle, which is named by the sides that it moves.
QRect area_handle_rect(const QRect& area, Qt::Edges handle);

/// The area with the handle's sides at the cursor, but no nearer to the opposite ones than least_area_side.
QRect resized_area(const QRect& area, Qt::Edges handle, QPoint cursor);

/// The area shifted into the bounds. Where it is too large, its right and bottom sides are inside.
QRect kept_inside(QRect area, const QRect& bounds);
/// The first of the places that does not overlap `avoid`; none when each of them does.
std::optional<QRect> first_clear_of(const QVector<QRect>& places, const QRect& avoid);

QRect centred_area(QSize size, const QRect& screen);

/// The area with a new size. Along an axis on which that would leave the screen, it is centred instead.
QRect resized_at_origin(const QRect& area, QSize size, const QRect& screen);

/// What a drag picks. A side that is too short is extended from `begin` to the right or downwards.
QRect picked_area(QPoint begin, QPoint end);

/// The line along the area's sides, and the dashes on it.
QRegion solid_outline(const QRect& area);
QRegion dashed_outline(const QRect& area);
