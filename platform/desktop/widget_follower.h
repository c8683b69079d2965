#pragma once

#include <QEvent>
#include <QWidget>

#include <functional>

namespace platform {

/// Runs a function after certain events of a widget. A widget has one follower for each role, and owns it.
class widget_follower : public QObject
{
public:
    using action = std::function<void(widget_follower&)>;

    /// Replaces the follower that `widget` has in that role.
    widget_follower(QWidget* widget, const QString& role, QVector<QEvent::Type> events, action act)
        : m_events(std::move(events))
        , m_act(std::move(act))
    {
        remove(widget, role);
        setParent(widget);
        setObjectName(role);
        widget->installEventFilter(this);
    }

    static void remove(QWidget* widget, const QString& role)
    {
        delete widget->findChild<QObject*>(role, Qt::FindDirectChildrenOnly);
    }

    void run() { m_act(*this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (m_events.contains(event->type()))
            run();
        return false;
    }

private:
    QVector<QEvent::Type> m_events;
    action m_act;
};

} // namespace platform
