/*
 * Derives the region from the system locale and renders a fixed list of regions as text; the two
 * functions share no state.
 */
#include "vesk_core/country.h"

#include <QLocale>

QString country_code()
{
    const QString name = QLocale::system().name();
    // "en_US" gives "us". A name without an underscore, such as "C", makes indexOf() answer -1, so
    // mid(0) keeps it whole.
    return name.mid(name.indexOf('_') + 1).toLower();
}

QString country_all_code()
{
    QString codes = "ad ae af ag ai al am ao ar at au az bb bd be bf bg bh bi bj bl bm bn bo br bs bw by bz ca cf "
                    "cg ch ck cl cm cn co cr cs cu cy cz de dj dk do dz ec ee eg es et fi fj fr ga gb gd ge gf gh "
                    "gi gm gn gr gt gu gy hk hn ht hu id ie il in iq ir is it jm jo jp ke kg kh kp kr kt kw kz ka "
                    "la lb lc li lk lr ls lt lu lv ly ma mc md mg ml mm mn mo ms mt mu mv mw mx my mz na ne ng ni "
                    "nl no np nr nz om pa pe pf pg ph pk pl pr pt py qa ro ru sa sb sc sd se sg si sk sl sm sn so "
                    "sr st sv sy sz td tg th tj tm tn to tr tt tw tz ua ug us uy uz vc ve vn ye yu za zm zr zw";
    return "country: ['" + codes.replace(' ', "', '") + "']";
}
