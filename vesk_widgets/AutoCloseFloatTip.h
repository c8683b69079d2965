#pragma once

#include "vesk_widgets/export.h"

#include <QString>

class QWidget;

/// Short notices in the middle of the parent's window (or of the screen) that close after `ms` or at a left click.
/// With `modal` the call returns only then; events are handled meanwhile, so the caller may be gone by that time.
class VESK_WIDGETS_EXPORT AutoCloseFloatTip
{
public:
    static void error(QWidget* parent, const QString& text, bool modal, int ms);
    static void success(QWidget* parent, const QString& text, bool modal, int ms);
    static void message(QWidget* parent, const QString& text, bool modal, int ms);
};
