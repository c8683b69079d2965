#include "hook_relay.h"

#include "platform/desktop/input_hook.h"

bool hook_relay::start()
{
    if (m_hook)
        return true;
    m_hook = platform::input_hook::acquire();
    if (m_hook)
        listen_to(m_hook.get());
    return m_hook != nullptr;
}

bool hook_relay::stop()
{
    if (!m_hook)
        return false;
    m_hook->disconnect(this);
    m_hook.reset();
    return true;
}
