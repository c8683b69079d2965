/*
 * Runs the page where addresses are entered and downloads are started, and switches between that
 * form and the lists of running and finished downloads. Text reaches the address box by typing,
 * pasting or a clipboard change, and each change decides whether the download button is enabled. A
 * click saves the chosen format and quality, filters the addresses and hands them on as one
 * request. The shown page of the stacked widget is the shared state: the delete button and the
 * clearing of a list both go by it.
 */
#include "downloader/download_frame.h"
#include "ui_download_frame.h"

#include "downloader/core/Config.h"
#include "downloader/core/DownloaderConfig.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/Veskmobileutil.h"
#include "downloader/download_guid.h"
#include "downloader/download_request.h"
#include "downloader/download_tab_widget.h"
#include "downloader/page_support.h"
#include "downloader/special_urls.h"
#include "platform/base/deployment.h"
#include "ui_common_component/custom_wgt/frameless.h"
#include "utils/clipboard.h"
#include "utils/cwgt_utils.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"
#include "vesk_core/desktop.h"
#include "vesk_core/urls.h"
#include "vesk_widgets/QuestionDialog.h"

#include <QKeyEvent>

namespace {

constexpr QRect tab_bar_rect(0, 0, 840, 30);
constexpr int path_text_width = 500;
constexpr QPoint guide_fold_target(930, 50);
constexpr QPoint guide_offset(-80, -23); // From the page's corner; it centres the guide on the window.

constexpr int tiles_in_a_row = 11;
constexpr struct {
    const char* name;
    const char* picture;
    int size;
} sites[] = {
    {"YouTube", ":/image/download/icon_youtube.png", 40},
    {"TikTok", ":/image/download/icon_titok.png", 40},
    {"Facebook", ":/image/download/icon_fackbook.png", 40},
    {"Instagram", ":/image/download/icon_instagram.png", 40},
    {"Twitter", ":/image/download/icon_twitter.png", 40},
    {"Dailymotion", ":/image/download/icon_dailymotion.png", 40},
    {"Vimeo", ":/image/download/icon_vimeo.png", 40},
    {"Twitch", ":/image/download/icon_twitch.png", 40},
    {"Reddit", ":/image/download/icon_reddit.png", 40},
    {"Tubi", ":/image/download/icon_tubi.png", 40},
    {"Arte", ":/image/download/icon_arte.png", 40},
    {"YouTube", ":/image/download/icon_youtobe_live.png", 48},
    {"Twitch", ":/image/download/icon_twitch_live.png", 48},
};

/// Refills a box and selects the entry with the value `chosen`, or else the first.
template <typename Value>
void fill_box(QComboBox* box, const QStringList& names, const QList<Value>& values, const Value& chosen)
{
    // clear() and addItem() change the current index, so without the blocker listeners would see a
    // half-filled box.
    const QSignalBlocker blocker(box);
    box->clear();
    for (int i = 0; i < names.size(); ++i)
        box->addItem(names[i], values[i]);
    // indexOf() gives -1 for a value that is not offered, such as an outdated setting, and max()
    // turns that into the first entry.
    box->setCurrentIndex(std::max(0, values.indexOf(chosen)));
}

void open_supported_sites()
{
    if (const QString site = platform::deployment::address("website_url"); !site.isEmpty())
        file_utils::open_url(site + "/screen-recorder/supported-sites/");
}

} // namespace

download_frame::download_frame(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::download_frameClass>())
{
    // Must come before the connections, which use the widgets and m_tabs that it creates. Nothing
    // is connected while it runs, so it calls the handlers itself to set the first state.
    init();

    connect(ui->btn_back, &QPushButton::clicked, this, &download_frame::sig_back);
    connect(ui->btn_back, &QPushButton::clicked, ui->recorded_widget, &DownloadedWd::clearSearchEdits);
    connect(ui->btn_question, &QPushButton::clicked, this, &download_frame::on_show_guid_widget);
    connect(ui->btn_delete, &QPushButton::clicked, this, &download_frame::on_delete_downloading_list);
    connect(m_tabs, &download_tab_widget::sig_check_tab, this, &download_frame::on_check_tab);

    connect(ui->url_edit, &QTextEdit::textChanged, this, &download_frame::on_url_edit_change);
    connect(ui->btn_download, &QPushButton::clicked, this, &download_frame::on_download_clicked);
    // textActivated is emitted for a choice by the user only, not when code changes the box.
    // fill_format_box() therefore calls the handler directly.
    connect(ui->com_format, &QComboBox::textActivated, this, &download_frame::on_download_format_change);
    connect(ui->btn_choose_file, &QPushButton::clicked, this, &download_frame::on_click_save_path);
    connect(ui->view_all, &QPushButton::clicked, this, open_supported_sites);
    connect(clipboard::instance(), &clipboard::sig_clipboard_change, this, &download_frame::on_clipboard_change);
    connect(DownloaderStoragePath::instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &download_frame::on_storage_path_changed);

    const auto show_address_page = [this] { m_tabs->set_check_tab(download_tab_widget::pre_record_tab); };
    connect(ui->recording_widget, &DownloadingWd::sig_go_home, this, show_address_page);
    connect(ui->recorded_widget, &DownloadedWd::sig_go_home, this, show_address_page);
    connect(ui->recording_widget, &DownloadingWd::sig_enable_delete_all, this, &download_frame::on_enable_delete_btn);
    connect(ui->recorded_widget, &DownloadedWd::sEnableDeleteBtn, this, &download_frame::on_enable_delete_btn);
    connect(ui->recording_widget, &DownloadingWd::sig_downlad_finish, this,
            [this] { m_tabs->set_badge_visible(true); });
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
download_frame::~download_frame() = default;

void download_frame::init()
{
    Config::instance()->init();
    ui->setupUi(this);
    add_site_tiles();

    m_tabs = new download_tab_widget(ui->top_wgt);
    m_tabs->setGeometry(tab_bar_rect);
    // The tab bar is created after setupUi() and would lie over the other widgets in top_wgt.
    // Lowering it keeps those visible and clickable.
    m_tabs->lower();
    on_check_tab(download_tab_widget::pre_record_tab);

    ui->url_edit->installEventFilter(this);
    on_url_edit_change();

    for (QComboBox* box : {ui->com_format, ui->com_quality})
        frameless::make_flat_list(box);
    fill_format_box();

    set_download_storage_path(global_settings::instance()->record_path);
    // The path signal is not connected yet at this point, so the label has to be filled by hand.
    on_storage_path_changed();
}

void download_frame::add_site_tiles()
{
    int index = 0;
    for (const auto& site : sites) {
        // Made without a parent: adding the tile to the grid gives both labels to the widget that
        // owns the grid.
        auto* picture = new QLabel;
        picture->setFixedSize(site.size, site.size);
        picture->setStyleSheet(QString("border-image: url(%1);").arg(site.picture));

        auto* tile = new QVBoxLayout;
        tile->setSpacing(8);
        tile->addWidget(picture, 0, Qt::AlignHCenter);
        tile->addWidget(new QLabel(site.name), 0, Qt::AlignHCenter);
        // With 11 tiles in a row, index 10 ends the first row, and index 11 goes to row 1, column
        // 0. The two larger live tiles thus stand in the second row.
        ui->gridLayout_5->addLayout(tile, index / tiles_in_a_row, index % tiles_in_a_row);
        ++index;
    }
}

void download_frame::fill_format_box()
{
    fill_box(ui->com_format, download_format_names(), download_format_values(),
             DownloaderConfig::instance()->settingsMediaFormat());
    on_download_format_change(ui->com_format->currentText());
}

void download_frame::on_download_format_change(const QString& format)
{
    const DownloaderConfig* config = DownloaderConfig::instance();
    // Goes by the shown name, because that is what textActivated carries, while the download and
    // the retranslation go by the stored value. The mp3 entry must therefore keep both its value
    // "mp3" and a name that reads so. The refill selects the saved quality, so a choice that was
    // not saved is lost when the format changes.
    if (format.toLower() == "mp3")
        fill_box(ui->com_quality, audio_quality_names(), audio_quality_values(),
                 config->settingsAudioDownloadQuality());
    else
        fill_box(ui->com_quality, video_quality_names(), video_quality_values(),
                 config->settingsVideoDownloadQuality());
}

void download_frame::on_check_tab(int tab)
{
    // The tab number is used directly as the page index, so the order of the tabs and of the pages
    // in the form must agree. The page has to change before on_enable_delete_btn(), which looks at
    // the current page.
    ui->stackedWidget->setCurrentIndex(tab);
    ui->btn_question->setVisible(tab == download_tab_widget::pre_record_tab);
    ui->btn_delete->setVisible(tab != download_tab_widget::pre_record_tab);
    on_enable_delete_btn();
}

void download_frame::on_enable_delete_btn()
{
    const bool shows_running = ui->stackedWidget->currentWidget() == ui->recording_page;
    const int rows = shows_running ? ui->recording_widget->itemCount() : ui->recorded_widget->currentListCount();
    ui->btn_delete->setEnabled(rows > 0);
}

void download_frame::on_clipboard_change(const QString& clipboard)
{
    // Replaces the whole box, but only for text with an address in it, so copying ordinary text
    // leaves the user's entry alone.
    if (const QString text = clipboard.trimmed(); contains_url(text))
        ui->url_edit->setPlainText(text);
}

void download_frame::on_url_edit_change()
{
    const QString text = ui->url_edit->toPlainText();
    ui->btn_download->setEnabled(contains_url(text));
    // An empty box disables the button without a warning, which appears only for text that has no
    // address.
    ui->invalid_wgt->setVisible(!text.isEmpty() && !contains_url(text));
}

void download_frame::on_download_clicked()
{
    // The set drops repeated addresses, and it does not keep the order in which they were typed.
    const QSet<QString> addresses = url_list_from_text(ui->url_edit->toPlainText());
    if (addresses.isEmpty()) {
        ui->invalid_wgt->show();
        return;
    }

    download_request request;
    request.format = ui->com_format->currentData().toString();
    request.quality = ui->com_quality->currentData().toInt();
    DownloaderConfig* config = DownloaderConfig::instance();
    // Saved before the addresses are filtered, so the choice is remembered even when no download
    // follows.
    config->setSettingsMediaFormat(request.format);
    if (request.format == "mp3")
        config->setSettingsAudioDownloadQuality(request.quality);
    else
        config->setSettingsVideoDownloadQuality(request.quality);

    // The request carries its addresses as one text, one to a line. The result can be empty
    // although addresses were found, and then the page stays as it is.
    request.text = downloadable_urls(addresses, downloader::window_body(this)).join("\r\n");
    if (request.text.isEmpty())
        return;
    m_tabs->set_check_tab(download_tab_widget::recording_tab);
    create_download_records(request);
}

void download_frame::on_delete_downloading_list()
{
    // Kept in a local so that the window stays dimmed while the question is open and clears on
    // either way out.
    const auto mask = downloader::dim(downloader::window_body(this));
    if (QuestionDialog(tr("Are you sure you want to clear the list?"), window()).exec() != QDialog::Accepted)
        return;
    if (ui->stackedWidget->currentWidget() == ui->recording_page)
        ui->recording_widget->removeAllItems();
    else
        ui->recorded_widget->removeAllItems();
    on_enable_delete_btn();
}

void download_frame::on_click_save_path()
{
    downloader::choose_record_folder();
    on_storage_path_changed();
}

void download_frame::on_storage_path_changed()
{
    // A style sheet's font reaches the label only when it is polished, which normally happens at
    // the first showing. Without this call, the first path would be measured with the wrong font.
    ui->lab_record_path->ensurePolished();
    ui->lab_record_path->setText(cwgt_utils::elided_text(global_settings::instance()->record_path,
                                                         ui->lab_record_path->font(), path_text_width));
}

void download_frame::on_show_guid_widget()
{
    // show() returns at once, so the mask has to outlive this method. It is released from its
    // owner and tied to the guide instead: sig_close deletes the guide, and its destruction
    // deletes the mask.
    QWidget* mask = downloader::dim(downloader::window_body(this)).release();
    auto* guide = new download_guid(this);
    connect(guide, &download_guid::sig_close, guide, &QObject::deleteLater);
    connect(guide, &QObject::destroyed, mask, &QObject::deleteLater);

    // Must precede move(), since the target is converted with the dialog's position at the time of
    // the call. While the dialog still stands at 0, 0, the point (930, 50) is counted from its own
    // corner; after the move, the new position would be subtracted.
    guide->set_target_rect({guide_fold_target, ui->btn_question->size()});
    guide->move(mapToGlobal(guide_offset));
    guide->setModal(true);
    guide->show();
}

bool download_frame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->url_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+V replaces the text instead of inserting at the cursor. Returning true keeps the
        // editor from pasting a second time. testFlag() lets further modifiers through, so
        // Ctrl+Shift+V counts as well.
        if (key->key() == Qt::Key_V && key->modifiers().testFlag(Qt::ControlModifier)) {
            ui->url_edit->setPlainText(clipboard_text());
            ui->url_edit->moveCursor(QTextCursor::End);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

/// Asked at each showing, so that an engine installed meanwhile is found.
void download_frame::showEvent(QShowEvent* event)
{
    Veskmobileutil* engine = Veskmobileutil::instance();
    ui->engine_missing->setVisible(!engine || !engine->isPageReaderInstalled());
    QWidget::showEvent(event);
}

void download_frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The quality names were added by code, so retranslateUi() does not know them.
        retranslate_quality_names();
    }
    QWidget::changeEvent(event);
}

void download_frame::retranslate_quality_names()
{
    // The box is filled before the saved language is applied at start-up.
    const QSignalBlocker blocker(ui->com_quality);
    const QStringList names =
        ui->com_format->currentData().toString() == "mp3" ? audio_quality_names() : video_quality_names();
    // Renames the entries in place, which keeps the selection and the stored values. The smaller
    // count guards against lists of different length.
    for (int i = 0; i < std::min<int>(names.size(), ui->com_quality->count()); ++i)
        ui->com_quality->setItemText(i, names[i]);
}
