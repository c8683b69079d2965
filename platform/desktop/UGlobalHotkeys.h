#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <map>
#include <memory>

/// Key combinations that work whichever program has the focus. They are released with the object.
class UGlobalHotkeys : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    /// How a registration ended.
    enum class outcome { taken, no_such_key, held_by_us, held_by_another_program };

    explicit UGlobalHotkeys(QObject* parent = nullptr);
    ~UGlobalHotkeys() override;

    /// Takes a combination such as "F7" or "Ctrl+Shift+5" under an id of this object, and says whether it could.
    outcome take(const QString& keys, size_t id = 1);
    /// Whether take() took it.
    bool registerHotkey(const QString& keys, size_t id = 1) { return take(keys, id) == outcome::taken; }
    void unregisterHotkey(size_t id = 1);

signals:
    /// Once for each press; holding the key down does not repeat it.
    void activated(size_t id);

private:
    bool nativeEventFilter(const QByteArray& type, void* message, long* result) override;

    class grab;
    std::map<size_t, std::unique_ptr<grab>> m_grabs;
};
