#pragma once

class QVariant;
class QWidget;

/// Paints the background and border that a style sheet gives the widget. Call it from paintEvent:
/// Qt does not do so for subclasses of QWidget.
void paint_styled_background(QWidget* widget);

/// Sets a dynamic property that the widget's style sheet selects by, and applies the sheet anew when it changed.
void set_style_state(QWidget* widget, const char* name, const QVariant& value);
