#pragma once

class QWidget;

/// Paints the background and border that a style sheet gives the widget. Call it from paintEvent:
/// Qt does not do so for subclasses of QWidget.
void paint_styled_background(QWidget* widget);
