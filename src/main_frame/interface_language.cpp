/*
 * Maps a language id to its catalogue names and loads Qt's own catalogue into a translator that
 * the caller owns and installs.
 */
#include "main_frame/interface_language.h"

#include "utils/global_settings.h"

#include <QLibraryInfo>
#include <QTranslator>

// Only names are returned; nothing is opened or checked here. French, for example, gives one name
// for each of the three loaders.
language_catalogues catalogues_for(int language)
{
    switch (language) {
    case language_english:
        return {":/ts/lang_English.qm", {}, {}};
    case language_simple_chinese:
        return {":/ts/lang_simpleChinese.qm", {}, {}};
    case language_dutch:
        return {":/ts/lang_Dutch.qm", "vesk_widgets_nl.qm", "qtbase_nl"};
    case language_french:
        return {":/ts/lang_French.qm", "vesk_widgets_fr.qm", "qtbase_fr"};
    case language_german:
        return {":/ts/lang_German.qm", "vesk_widgets_de.qm", "qtbase_de"};
    case language_italian:
        return {":/ts/lang_Italian.qm", "vesk_widgets_it.qm", "qtbase_it"};
    case language_polish:
        return {":/ts/lang_Polish.qm", "vesk_widgets_pl.qm", "qtbase_pl"};
    case language_spanish:
        return {":/ts/lang_Spanish.qm", "vesk_widgets_es.qm", "qtbase_es"};
    default:
        return {"lang_English.qm", {}, {}};
    }
}

bool load_qt_catalogue(QTranslator& translator, const QString& name, const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : folder;
    // An empty name returns false without touching the translator. "qtbase_fr" needs no ending, as
    // QTranslator::load() tries ".qm" itself.
    return !name.isEmpty() && translator.load(name, from);
}
