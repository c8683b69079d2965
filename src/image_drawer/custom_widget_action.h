#pragma once

#include <QWidgetAction>

/// A menu entry that is a check box.
class custom_widget_action : public QWidgetAction
{
    Q_OBJECT

public:
    custom_widget_action(const QString& text, QObject* parent);

    /// The state that the check box starts in; call it before adding the entry to a menu.
    void set_checked(bool checked) { start_checked = checked; }

signals:
    void sig_is_check_state(bool check);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    bool start_checked = true;
};
