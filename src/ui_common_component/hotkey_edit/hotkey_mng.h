#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class UGlobalHotkeys;

/// The actions whose hot keys are kept in the settings.
namespace hotkey_action {
inline constexpr char start_or_stop[] = "hotkey_start_or_stop_record";
inline constexpr char pause[] = "hotkey_pause_record";
inline constexpr char screenshot[] = "hotkey_screenshot";
inline constexpr char webcam[] = "hotkey_webcam";
inline constexpr char drawing[] = "hotkey_drawing";
inline constexpr char spotlight[] = "hotkey_spotlight";
} // namespace hotkey_action

/// Owns the system-wide hot keys and reports their presses by action name, to one receiver at a time.
/// A press that would start something is dropped while one of our windows waits for the user; only stopping and
/// pausing a recording go through. Block its signals while a dialog edits the hot keys.
class hotkey_mng : public QObject
{
    Q_OBJECT

public:
    static hotkey_mng* instance();
    ~hotkey_mng() override;

    /// Disconnects whoever receives sig_global_key_event and, when `connected`, connects this handler instead.
    template <typename Receiver, typename Handler>
    void bind(bool connected, const Receiver* receiver, Handler handler)
    {
        disconnect(this, &hotkey_mng::sig_global_key_event, nullptr, nullptr);
        if (connected)
            connect(this, &hotkey_mng::sig_global_key_event, receiver, handler);
    }

    /// Whether a registration was ever tried for the action.
    bool contains(const QString& action) const;
    /// Whether the action's last registration failed because another program holds its key.
    bool held_by_another_program(const QString& action) const;
    /// Lets go of every combination; the settings keep theirs.
    void release_all();

    /// Drops presses of start_or_stop for a while; the other actions go through. A call during a suspension does not
    /// extend it.
    void suspend_for(int seconds);
    QString action_of(const UGlobalHotkeys* hotkeys) const;
    /// While `window` is open, it holds back no press of the action: the receiver closes it first.
    void let_through(const QString& action, QWidget* window);
    static QKeySequence to_key_sequence(QString key);

public slots:
    /// Gives the action a combination such as "Ctrl+Q" and saves it in the settings. False when it cannot be
    /// read or is taken, by another program or action; the action then keeps its old combination.
    bool register_hotkey(const QString& key_event, QString hotkey);

signals:
    void sig_global_key_event(QString event);

private:
    struct Binding {
        std::unique_ptr<UGlobalHotkeys> hotkeys;
        QString key; // empty while the action has none
        size_t id = 0;
        bool refused_by_server = false; // by its last registration
    };

    hotkey_mng();
    Binding& binding_of(const QString& action);
    void on_hotkey_triggered(const QString& action);

    std::map<QString, Binding> hotkey_map;
    std::map<QString, QPointer<QWidget>> let_through_windows;
    size_t hotkey_id_counter = 0;
    bool is_enable_event = true;
};
