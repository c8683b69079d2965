#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace support {

/// Watches the titles of a process's shown windows while the test handles events, as a task bar, a window list and
/// Alt+Tab show them.
class window_titles
{
public:
    window_titles();

    /// Watches this process from now on; 0 stops watching.
    void watch(qint64 process_id);
    /// Looks once more at once.
    void look();
    QStringList seen() const;

    /// The titles seen that a user of that language cannot read: a class name, or a text that the program's
    /// catalogues of that language do not hold. "Quelmo" is readable in every language. `language` is a value of
    /// global_settings::language.
    QStringList unreadable(int language) const;

private:
    QTimer m_poll;
    qint64 m_process_id = 0;
    QSet<QString> m_seen;
};

/// The texts that the program's catalogues show in that language: the sources for English, else the translations.
QSet<QString> catalogue_texts(int language);

/// What the program's catalogues give for an English text in that language; the text itself where they give nothing.
QString translated(const QString& english, int language);

/// The value of global_settings::language for a catalogue's name of a language, such as "German"; English for others.
int language_named(const QString& name);

} // namespace support
