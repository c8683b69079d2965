#pragma once

#include <QWidget>

/// Short texts on a coloured plate that fade out and go away by themselves. Sizes and colours are style-sheet
/// values, durations milliseconds. Without a parent the primary screen takes its place.
class tip_message : public QWidget
{
public:
    explicit tip_message(QWidget* parent = nullptr);

    /// Inside the parent, (dx, dy) from its centre; the plate is larger than the text by extra_size.
    static void show_tip(QWidget* parent, const QString& text, const QString& font_size, const QString& color,
                         const QString& background, int dx, int dy, int duration, const QSize& extra_size);
    /// In a window of its own, near the parent's centre; dx and dy are unused.
    static void show_center_tip(QWidget* parent, const QString& text, const QString& font_size, const QString& color,
                                const QString& background, int dx, int dy, int duration);
    /// In a window of its own, (dx, dy) from the parent's centre.
    static void show_offset_tip(QWidget* parent, const QString& text, const QString& font_size, const QString& color,
                                const QString& background, int dx, int dy, int duration);

    static void move_to_center(QWidget* tip, int dx, int dy, QWidget* parent);
};
