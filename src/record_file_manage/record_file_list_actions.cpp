// What the user does to the files of the media list.

#include "record_file_manage/record_file_list.h"

#include "platform/desktop/shell.h"
#include "platform/desktop/windows.h"
#include "record_file_manage/listwidget_item.h"
#include "record_file_manage/record_crop/audio_extraction_frame.h"
#include "record_file_manage/record_file_item.h"
#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/custom_wgt/play_list_menu.h"
#include "ui_record_file_list.h"
#include "utils/file_utils.h"
#include "utils/glog_wrapper.h"
#include "utils/media_row.h"
#include "vesk_core/GAnalytics.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>

void record_file_list::on_dclick_item_widget(record_file_item* row)
{
    select_row(row);
    // A row can outlast its file, so the disk is asked first; a missing file leads to the question
    // instead of the player.
    if (file_utils::file_exists(row->get_record_path()))
        emit sig_play_media(row->get_record_path(), false);
    else
        ask_to_forget(row);
}

void record_file_list::on_popup_menu(record_file_item* row)
{
    // deleteLater() frees the earlier menu only once control is back in the event loop, so one of
    // its own handlers may still be running here.
    if (m_popup_menu)
        m_popup_menu->deleteLater();
    m_popup_menu = new play_list_menu(this);

    const QString path = row->get_record_path();
    const media_type type = file_utils::get_media_type(path);
    m_popup_menu->set_compress_visible(false);
    m_popup_menu->set_edit_visible(type != media_picture || path.endsWith(".bmp", Qt::CaseInsensitive));
    m_popup_menu->set_extraction_visible(type == media_video);
    // With the row as context, the connection ends when the row is destroyed, so the captured
    // pointer cannot be used after that.
    connect(m_popup_menu, &play_list_menu::sig_click_action, row,
            [this, row](const QString& action) { run_menu_action(action, row); });

    // The size must be settled before rect() is read. On an area of 1920x1080 at the origin a
    // 120x200 menu has its last fit at (1800, 880), so a pointer at (1900, 500) opens it at (1800,
    // 500).
    m_popup_menu->adjustSize();
    const QPoint last_fit = platform::available_area(screen()).bottomRight() - m_popup_menu->rect().bottomRight();
    m_popup_menu->move(qMin(QCursor::pos().x(), last_fit.x()), qMin(QCursor::pos().y(), last_fit.y()));
    m_popup_menu->show();
}

void record_file_list::run_menu_action(const QString& action, record_file_item* row)
{
    const QString path = row->get_record_path();
    if (action == "wgt_play") {
        emit sig_play_media(path, false);
    } else if (action == "wgt_edit") {
        emit sig_crop(path);
    } else if (action == "wgt_extraction") {
        on_extraction_audio(path);
    } else if (action == "wgt_file") {
        on_open_folder(row);
    } else if (action == "wgt_name") {
        // Comes before the row becomes editable: the player lets go of the file on this signal if
        // it is the one it has open.
        emit sig_rename_media(path, false);
        row->set_edit_mode(true);
    } else if (action == "wgt_del") {
        on_del_item(row);
    }
}

void record_file_list::on_open_folder(record_file_item* row)
{
    const QFileInfo file(row->get_record_path());
    // canonicalFilePath() is empty for a file that does not exist, hence the test before it.
    if (file.exists())
        platform::show_in_file_manager(file.canonicalFilePath());
    else
        ask_to_forget(row);
}

void record_file_list::on_del_item(record_file_item* row)
{
    const QString path = row->get_record_path();
    if (!file_utils::file_exists(path)) {
        // There is nothing to remove from the disk, so only the entry goes, and only if the user
        // agrees; the list moves on after that, not now.
        ask_to_forget(row, [this] { move_on_after_delete(); });
        return;
    }

    // The player has to let go before the removal, since some systems refuse to delete a file that
    // is open.
    emit sig_delete_media(path);
    // On failure the row and the library entry stay, as the file is still there.
    if (!QFile::remove(path)) {
        LOG(INFO) << "del file failed:" << path;
        return;
    }
    forget_row(row);
    move_on_after_delete();
}

void record_file_list::on_extraction_audio(const QString& path)
{
    auto* dialog = new audio_extraction_frame(window());
    dialog->set_media_file(path);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        GAnalytics::instance()->sendEvent("click_audio_extraction");
        dialog->start_extraction(window());
    });
    show_over_mask(dialog);
}

void record_file_list::on_delete_diff_all_media()
{
    // The tab is captured by value: the answer applies to the tab that was shown when the question
    // was asked. Its files are gathered anew on OK.
    if (!fill_kind_list(m_current_tab).isEmpty())
        ask(tr("Are you sure you want to clear the list?"), [this, tab = m_current_tab] { clear_tab(tab); });
}

void record_file_list::clear_tab(int tab)
{
    remove_all_rows();
    // The paths are gathered before forget_entries() erases the entries that fill_kind_list()
    // reads. Each file is also announced first, so that the player has let go of it before the
    // deletion below.
    QStringList paths;
    for (const media_entry& entry : fill_kind_list(tab)) {
        emit sig_delete_media(entry.path);
        paths << entry.path;
    }
    forget_entries(paths);
    for (const QString& path : paths)
        file_utils::delete_file(path);
    update_counts();
    // After one kind is cleared there may be files of another kind to play, so this is sent for
    // the whole library only.
    if (tab == all_tab)
        emit sig_clear_playlist();
}

void record_file_list::forget_entries(const QStringList& paths)
{
    forget_media(paths);
    // While record.db is held the library cannot be read: what is shown meanwhile must not bring these back.
    const QSet<QString> forgotten(paths.begin(), paths.end());
    // The set keeps this to one lookup for each entry: clearing 500 of 2000 files takes 2000
    // lookups instead of a search through the 500 paths each time.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const media_entry& entry) { return forgotten.contains(entry.path); }),
                    m_entries.end());
}

/// Takes the file out of the library and the list; the disk is left alone.
void record_file_list::forget_row(record_file_item* row)
{
    // Holds until the function returns, then restores the earlier value: removing the row and
    // laying out the list both move the scroll bar.
    const QScopedValueRollback rearranging(m_rearranging, true);
    forget_entries({row->get_record_path()});
    // Deleting a list item also takes it out of its list. The path has to be read from the row
    // before this.
    delete item_of(row);
    update_counts();

    // At the end of the list, or without a scroll bar, no scrolling could ask for the next page.
    ui->all_list_wgt->doItemsLayout();
    const QScrollBar* scroll_bar = ui->all_list_wgt->verticalScrollBar();
    // Without a scroll bar both numbers are 0, so this holds there too.
    if (scroll_bar->value() == scroll_bar->maximum())
        load_page();
    if (!ui->lineEdit->text().isEmpty())
        search();
}

void record_file_list::move_on_after_delete()
{
    // value(0) gives null for an empty list. The row is kept in a QPointer because the timer fires
    // later, when the row may be gone.
    m_next_row = rows().value(0);
    if (!m_next_row) {
        emit sig_clear_playlist();
        return;
    }
    ui->all_list_wgt->setCurrentRow(0);
    select_row(m_next_row);
    m_play_next_timer.start();
}

void record_file_list::ask(const QString& question, std::function<void()> on_ok)
{
    auto* dialog = new custom_question_dialog(question, window());
    dialog->set_ok_text(tr("OK"));
    dialog->set_cancel_text(tr("Cancel"));
    dialog->setFixedHeight(question_height);
    connect(dialog, &QDialog::accepted, this, std::move(on_ok));
    show_over_mask(dialog);
}

void record_file_list::ask_to_forget(record_file_item* row, std::function<void()> then)
{
    // The row may vanish before the answer comes, for instance when the rows are shown anew; then
    // neither step runs. Otherwise the follow-up runs last, so it no longer finds the forgotten
    // row in the list.
    ask(tr("This file might have been renamed, moved, or deleted. Do you want to remove it?"),
        [this, row = QPointer(row), then = std::move(then)] {
            if (!row)
                return;
            forget_row(row);
            if (then)
                then();
        });
}
