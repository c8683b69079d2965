#pragma once

#include <QToolButton>

/// A tool button drawn as white text on a grey rounded plate.
class custom_toolbutton : public QToolButton
{
    Q_OBJECT

public:
    explicit custom_toolbutton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
