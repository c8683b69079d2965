#include "hotkey_mng.h"

#include "platform/desktop/UGlobalHotkeys.h"
#include "platform/desktop/own_windows.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {

/// Stopping or pausing a recording opens nothing, and is never held back.
bool starts_something(const QString& action)
{
    if (action == hotkey_action::pause)
        return false;
    return action != hotkey_action::start_or_stop || !global_settings::instance()->is_recording;
}

void store_hotkey(const QString& action, const QString& key)
{
    static const std::map<QString, QString global_settings::*> fields = {
        {hotkey_action::start_or_stop, &global_settings::hotkey_start_or_stop_record},
        {hotkey_action::pause, &global_settings::hotkey_pause_record},
        {hotkey_action::screenshot, &global_settings::hotkey_screenshot},
        {hotkey_action::webcam, &global_settings::hotkey_webcam},
        {hotkey_action::drawing, &global_settings::hotkey_drawing},
        {hotkey_action::spotlight, &global_settings::hotkey_spotlight},
    };
    global_settings* settings = global_settings::instance();
    if (const auto field = fields.find(action); field != fields.end())
        settings->*field->second = key;
    settings->save();
}

} // namespace

hotkey_mng::hotkey_mng()
{
    // This object outlives the application; its grabs must not.
    qAddPostRoutine([] { instance()->release_all(); });
}

hotkey_mng::~hotkey_mng() = default;

hotkey_mng* hotkey_mng::instance()
{
    static hotkey_mng manager;
    return &manager;
}

hotkey_mng::Binding& hotkey_mng::binding_of(const QString& action)
{
    Binding& binding = hotkey_map[action];
    if (!binding.hotkeys) {
        binding.hotkeys = std::make_unique<UGlobalHotkeys>();
        connect(binding.hotkeys.get(), &UGlobalHotkeys::activated, this,
                [this, action] { on_hotkey_triggered(action); });
    }
    return binding;
}

bool hotkey_mng::register_hotkey(const QString& key_event, QString hotkey)
{
    hotkey.remove(' ');
    Binding& binding = binding_of(key_event);
    if (binding.key.isEmpty() || binding.key != hotkey) {
        // The old combination is released only once the new one is ours.
        const size_t id = hotkey_id_counter;
        const UGlobalHotkeys::outcome outcome = binding.hotkeys->take(hotkey, id);
        binding.refused_by_server = outcome == UGlobalHotkeys::outcome::held_by_another_program;
        if (outcome != UGlobalHotkeys::outcome::taken)
            return false;
        if (!binding.key.isEmpty())
            binding.hotkeys->unregisterHotkey(binding.id);
        binding.key = hotkey;
        binding.id = id;
        ++hotkey_id_counter;
        qDebug() << "registerHotkey:" << hotkey << ",id:" << id << ",key_event" << key_event;
    }
    store_hotkey(key_event, hotkey);
    return true;
}

void hotkey_mng::release_all()
{
    hotkey_map.clear();
}

bool hotkey_mng::contains(const QString& action) const
{
    return hotkey_map.count(action) > 0;
}

bool hotkey_mng::held_by_another_program(const QString& action) const
{
    const auto found = hotkey_map.find(action);
    return found != hotkey_map.end() && found->second.refused_by_server;
}

void hotkey_mng::suspend_for(int seconds)
{
    is_enable_event = false;
    QTimer::singleShot(std::chrono::seconds(seconds), Qt::PreciseTimer, this, [this] { is_enable_event = true; });
}

QString hotkey_mng::action_of(const UGlobalHotkeys* hotkeys) const
{
    for (const auto& [action, binding] : hotkey_map) {
        if (binding.hotkeys.get() == hotkeys)
            return action;
    }
    return {};
}

QKeySequence hotkey_mng::to_key_sequence(QString key)
{
    const QKeySequence sequence = QKeySequence::fromString(key.remove(' '), QKeySequence::PortableText);
    if (sequence.isEmpty())
        LOG(INFO) << "change key failed,string key:" << key;
    return sequence;
}

void hotkey_mng::let_through(const QString& action, QWidget* window)
{
    let_through_windows[action] = window;
}

void hotkey_mng::on_hotkey_triggered(const QString& action)
{
    // The suspension that follows the start of a recording keeps the key that started it from stopping it at once;
    // the bar's other keys work as soon as it shows.
    if (!is_enable_event && action == hotkey_action::start_or_stop) {
        LOG(INFO) << "hot key " << action << " dropped: the recording has only just started";
        return;
    }
    // What it started would show the window, or change what the window is about.
    const auto passing = let_through_windows.find(action);
    if (starts_something(action) &&
        platform::input_window_open(passing == let_through_windows.end() ? nullptr : passing->second.data())) {
        LOG(INFO) << "hot key " << action << " held back by an open window";
        return;
    }
    emit sig_global_key_event(action);
}
