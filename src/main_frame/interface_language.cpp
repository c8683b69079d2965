#include "main_frame/interface_language.h"

#include "utils/global_settings.h"

language_catalogues catalogues_for(int language)
{
    switch (language) {
    case language_english:
        return {":/ts/lang_English.qm", {}};
    case language_simple_chinese:
        return {":/ts/lang_simpleChinese.qm", {}};
    case language_dutch:
        return {":/ts/lang_Dutch.qm", "vesk_widgets_nl.qm"};
    case language_french:
        return {":/ts/lang_French.qm", "vesk_widgets_fr.qm"};
    case language_german:
        return {":/ts/lang_German.qm", "vesk_widgets_de.qm"};
    case language_italian:
        return {":/ts/lang_Italian.qm", "vesk_widgets_it.qm"};
    case language_polish:
        return {":/ts/lang_Polish.qm", "vesk_widgets_pl.qm"};
    case language_spanish:
        return {":/ts/lang_Spanish.qm", "vesk_widgets_es.qm"};
    default:
        return {"lang_English.qm", {}};
    }
}
