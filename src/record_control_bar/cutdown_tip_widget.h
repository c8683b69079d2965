#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class cutdown_tip_widgetClass;
}

/// The reminder of the hot keys under the countdown's dial.
class cutdown_tip_widget : public QWidget
{
    Q_OBJECT

public:
    explicit cutdown_tip_widget(QWidget* parent = nullptr);
    ~cutdown_tip_widget() override;

    /// The tip widens where the texts need it.
    void set_hotkeys(const QString& start_or_stop, const QString& pause);

private:
    const std::unique_ptr<Ui::cutdown_tip_widgetClass> ui;
};
