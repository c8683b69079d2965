#include "downloader/special_urls.h"

#include "downloader/core/Veskmobileutil.h"
#include "downloader/page_support.h"
#include "platform/base/deployment.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/file_utils.h"
#include "vesk_core/urls.h"
#include "vesk_widgets/QuestionDialog.h"

#include <set>

namespace {

enum class address_kind { plain, sign_in, list, playlist_entry };

address_kind kind_of(const QString& address)
{
    if (is_instagram_url(address))
        return address_kind::sign_in;
    if (Veskmobileutil::instance()->isSearchlistUrl(address))
        return address_kind::list;
    if (address.contains("&list=") && address.contains("index="))
        return address_kind::playlist_entry;
    return address_kind::plain;
}

bool ask(const QString& text, const QString& yes, const QString& no, QWidget* parent)
{
    const auto mask = downloader::dim(parent);
    QuestionDialog question(text, parent);
    question.setYesButtonText(yes);
    question.setNoButtonText(no);
    return question.exec() == QDialog::Accepted;
}

bool refuse_playlist(QWidget* parent)
{
    const auto mask = downloader::dim(parent);
    custom_question_dialog notice(
        QObject::tr("The URL you pasted is for a playlist, our app can't download playlists. Try another app."),
        parent);
    notice.set_single_button_text(QObject::tr("Download App"));
    return notice.exec() == QDialog::Accepted;
}

void offer_other_app()
{
    if (const QString address = platform::deployment::value("video_downloader_url"); !address.isEmpty())
        file_utils::open_url(address);
}

} // namespace

bool check_special_urls(const QString& address, QWidget* parent)
{
    if (is_instagram_url(address)) {
        if (ask(QObject::tr("The link you paste requires login to download. (APP does not support downloading, if you "
                            "need to download this video, please download other APP)"),
                QObject::tr("Download"), QObject::tr("OK"), parent))
            offer_other_app();
        return true;
    }
    if (!Veskmobileutil::instance()->isSearchlistUrl(address) && !address.contains("&list="))
        return false;

    if (address.contains("index=")) {
        const bool wants_list =
            ask(QObject::tr("This video is in a playlist. Only download it by Quelmo or try another "
                            "app to get the entire playlist."),
                QObject::tr("Download App"), QObject::tr("Clip"), parent);
        if (wants_list)
            offer_other_app();
        return wants_list;
    }
    if (refuse_playlist(parent))
        offer_other_app();
    return true;
}

QStringList downloadable_urls(const QSet<QString>& addresses, QWidget* parent)
{
    QStringList accepted;
    QStringList special;
    std::set<address_kind> special_kinds;
    for (const QString& address : addresses) {
        const address_kind kind = kind_of(address);
        (kind == address_kind::plain ? accepted : special) << address;
        if (kind != address_kind::plain)
            special_kinds.insert(kind);
    }

    if (special_kinds.size() > 1) {
        ask(QObject::tr("Due to various unsupported scenarios in the links, downloading is not feasible."),
            QObject::tr("Download"), QObject::tr("OK"), parent);
        return accepted;
    }
    for (const QString& address : qAsConst(special)) {
        if (!check_special_urls(address, parent))
            accepted << address;
    }
    return accepted;
}
