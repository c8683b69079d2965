#pragma once

#include <QEvent>
#include <QVariant>

/// Tells the main window that a recording is stopping, which may have changed the auto-stop settings.
class custom_event : public QEvent
{
public:
    static constexpr int auto_stop_changed = 1100;

    explicit custom_event(int hint) : QEvent(event_type(hint)), hint(hint) {}

    /// One type for the whole process: only the first call's hint counts.
    static Type event_type(int hint)
    {
        static const auto type = static_cast<Type>(registerEventType(hint));
        return type;
    }

    QVariant payload;
    const int hint;
};
