#pragma once

#include <QString>

/// The catalogues of one interface language.
struct language_catalogues {
    QString program; ///< For QTranslator::load().
    QString widgets; ///< For VeskTranslatorManage; empty means English.
};

/// An unknown language_id gets English.
language_catalogues catalogues_for(int language);
