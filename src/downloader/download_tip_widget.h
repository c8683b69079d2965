#pragma once

#include <QWidget>

/// The toast "File download completed.". It takes no focus, stays out of recordings, and deletes itself after 5 s.
class download_tip_widget : public QWidget
{
    Q_OBJECT

public:
    explicit download_tip_widget(QWidget* parent = nullptr);

    /// Shows a new one at the lower right of the primary screen, above its panels.
    static void show_at_corner();
};
