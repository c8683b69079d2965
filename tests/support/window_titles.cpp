/*
 * Collects the window titles that a process shows and compares them with the texts of the
 * translation catalogues. A timer calls look(), which asks xdotool for the visible windows' names
 * and adds them to a set that lasts as long as the object. unreadable() then judges the whole set
 * against the catalogues of one language, read afresh from the .ts files.
 */
#include "tests/support/window_titles.h"

#include "utils/global_settings.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace support {
namespace {

constexpr int poll_ms = 150;
constexpr int xdotool_patience_ms = 5000;

/// A catalogue's file name and the shared widgets' language code, for each language that the program offers.
const QMap<int, std::pair<QString, QString>> catalogues{
    {language_dutch, {"Dutch", "nl"}},     {language_french, {"French", "fr"}}, {language_german, {"German", "de"}},
    {language_italian, {"Italian", "it"}}, {language_polish, {"Polish", "pl"}}, {language_spanish, {"Spanish", "es"}},
};

void read_catalogue(const QString& path, const QString& element, QSet<QString>* texts)
{
    QFile file(path);
    // A catalogue that can't be opened adds no texts, so titles found nowhere else then count as
    // unreadable.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            texts->insert(reader.readElementText());
    }
}

/// A name that a designer form or a class gives and no user reads.
bool is_class_name(const QString& title)
{
    // The first form matches names with an underscore, such as record_page, the second joined
    // capitalised words, such as RecordPage. Single words such as Form match neither, hence the
    // list below.
    static const QRegularExpression identifier(R"(^\w*_\w*$|^[A-Z][a-z]+[A-Z]\w*$)");
    static const QStringList form_defaults{"Form", "Dialog", "Widget", "MainWindow", "Frame"};
    return identifier.match(title).hasMatch() || form_defaults.contains(title);
}

} // namespace

QSet<QString> catalogue_texts(int language)
{
    // English has no catalogue of its own. Its texts are the sources, which the German files hold
    // as well as others would, so the name and code fall back to those.
    const auto [name, code] = catalogues.value(language, catalogues.value(language_german));
    const QString element = catalogues.contains(language) ? "translation" : "source";
    QSet<QString> texts;
    read_catalogue(QString(QUELMO_TRANSLATIONS "/lang_%1.ts").arg(name), element, &texts);
    read_catalogue(QString(QUELMO_TRANSLATIONS "/vesk_widgets_%1.ts").arg(code), element, &texts);
    return texts;
}

QString translated(const QString& english, int language)
{
    if (!catalogues.contains(language))
        return english;
    const auto [name, code] = catalogues.value(language);
    // The program's own catalogue is searched first, so its translation wins where both files hold
    // the text.
    for (const QString& path : {QString(QUELMO_TRANSLATIONS "/lang_%1.ts").arg(name),
                                QString(QUELMO_TRANSLATIONS "/vesk_widgets_%1.ts").arg(code)}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader reader(&file);
        bool found = false;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            // In a .ts file a message's source stands before its translation, so `found` tells
            // whether the translation that comes next belongs to the wanted text.
            if (reader.name() == QLatin1String("source"))
                found = reader.readElementText() == english;
            else if (found && reader.name() == QLatin1String("translation"))
                return reader.readElementText();
        }
    }
    return english;
}

int language_named(const QString& name)
{
    for (auto it = catalogues.cbegin(); it != catalogues.cend(); ++it) {
        if (it->first == name)
            return it.key();
    }
    return language_english;
}

window_titles::window_titles()
{
    m_poll.setInterval(poll_ms);
    // The timer fires only while events are handled; a window that comes and goes between two
    // looks is not seen.
    m_poll.callOnTimeout([this] { look(); });
}

void window_titles::watch(qint64 process_id)
{
    m_process_id = process_id;
    if (process_id > 0)
        m_poll.start();
    else
        m_poll.stop();
}

void window_titles::look()
{
    if (m_process_id <= 0)
        return;
    // One run of xdotool, without handling events meanwhile: this runs from the event loop of any wait.
    QProcess xdotool;
    // With --all every condition must hold, and an empty name matches every title.
    xdotool.start("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(m_process_id), "--name", "",
                              "getwindowname", "%@"});
    // A search that takes too long is given up, and the titles seen before are kept.
    if (!xdotool.waitForFinished(xdotool_patience_ms))
        return;
    for (const QString& title : QString::fromUtf8(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        m_seen.insert(title);
}

QStringList window_titles::seen() const
{
    QStringList titles = m_seen.values();
    // A set has no order, so sorting gives the same list for the same titles.
    titles.sort();
    return titles;
}

QStringList window_titles::unreadable(int language) const
{
    const QSet<QString> readable = catalogue_texts(language);
    QStringList wrong;
    for (const QString& title : seen()) {
        // A class name is wrong even if a catalogue holds it. Other titles must equal a catalogue
        // text as a whole.
        if (title != "Quelmo" && (is_class_name(title) || !readable.contains(title)))
            wrong << title;
    }
    return wrong;
}

} // namespace support
