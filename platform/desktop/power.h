#pragma once

#include <QString>

#include <memory>

/// A missing power or screen-saver service is no error here; a refusal is logged.
namespace platform {

/// Keeps the computer and its display awake for as long as the object lives. Does not block.
class keep_awake
{
public:
    /// `reason` may be shown to the user by the desktop.
    explicit keep_awake(const QString& reason);
    ~keep_awake();

private:
    struct inhibitors;
    std::unique_ptr<inhibitors> m_inhibitors;
};

/// Whether the system took the order.
bool shut_down_computer();
bool suspend_computer();

} // namespace platform
