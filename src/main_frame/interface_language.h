#pragma once

#include <QString>

class QTranslator;

/// The catalogues of one interface language.
struct language_catalogues {
    QString program; ///< For QTranslator::load().
    QString widgets; ///< For VeskTranslatorManage; empty means English.
    QString qt;      ///< Qt's own catalogue, for its dialogs and menus; empty means English.
};

/// An unknown language_id gets English.
language_catalogues catalogues_for(int language);

/// Loads Qt's catalogue `name` ("qtbase_fr") from `folder`, by default the one where Qt's translations are installed
/// (package qttranslations5-l10n). Without the catalogue the translator stays empty, and Qt speaks English.
bool load_qt_catalogue(QTranslator& translator, const QString& name, const QString& folder = {});
