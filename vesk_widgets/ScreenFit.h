#pragma once

#include "vesk_widgets/export.h"

#include <QObject>

class QWidget;

/// Keeps the program's windows and dialogs within the available area of the screen that shows them (the screen less
/// its panels), at every size and scale of that screen. Installed once on the application, it sees every window as
/// it is shown, whenever it changes size and whenever the window manager gives it another frame: one larger than the
/// area takes the largest size that fits, even below the minimum of its form, and one that reaches past an edge is
/// moved inside. A window that fits stays as it is. When the monitors change, a shown window whose middle no monitor
/// shows any more, as on one that was turned off, is fitted onto the screen that Qt gives it; a hidden one is fitted as
/// it shows again. Overlays laid on exact places of a screen are left alone: windows that stay on top, bypass the
/// window manager or let clicks through, tool tips, and full-screen windows.
class VESK_WIDGETS_EXPORT ScreenFit : public QObject
{
    Q_OBJECT

public:
    /// Installs the filter on the application; later calls do nothing.
    static void install();

    /// Fits one window now, if it is one that the rule concerns.
    static void fit(QWidget* window);

    /// Fits every shown window whose middle lies on no screen.
    static void fit_stranded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFit() = default;
};
