#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class choose_empty_tip_widgetClass;
}

/// The note that the window chooser shows in place of the preview while nothing is chosen.
class choose_empty_tip_widget : public QWidget
{
    Q_OBJECT

public:
    explicit choose_empty_tip_widget(QWidget* parent = nullptr);
    ~choose_empty_tip_widget() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    const std::unique_ptr<Ui::choose_empty_tip_widgetClass> ui;
};
