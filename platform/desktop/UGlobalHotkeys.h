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
    explicit UGlobalHotkeys(QObject* parent = nullptr);
    ~UGlobalHotkeys() override;

    /// Takes a combination such as "F7" or "Ctrl+Shift+5" under an id of this object. False when the text names no key
    /// of the keyboard, or when another program, or another registration of this one, holds the combination.
    bool registerHotkey(const QString& keys, size_t id = 1);
    void unregisterHotkey(size_t id = 1);

signals:
    /// Once for each press; holding the key down does not repeat it.
    void activated(size_t id);

private:
    bool nativeEventFilter(const QByteArray& type, void* message, long* result) override;

    class grab;
    std::map<size_t, std::unique_ptr<grab>> m_grabs;
};
