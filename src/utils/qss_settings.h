#pragma once

#include <QObject>

class QWidget;

/// Builds style sheets that take parameters.
class qss_settings : public QObject
{
    Q_OBJECT

public:
    qss_settings() = delete;

    /// Replaces the widget's style sheet by that of a flat scroll bar without arrows. Sizes are in pixels.
    static void set_scroll_bar_qss(QWidget* widget, const QString& background, const QString& handle,
                                   const QString& handle_hover, const QString& handle_pressed, int min_handle_length,
                                   int radius, int thickness);
};
