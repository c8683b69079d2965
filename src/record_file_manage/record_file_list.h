#pragma once

#include "record_file_manage/media_entries.h"
#include "ui_common_component/custom_wgt/base_wgt.h"
#include "utils/global_define.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QLabel;
class listwidget_item;
class play_list_menu;
class record_file_item;
class sort_list_widget;

namespace Ui {
class record_file_list;
}

/// The list pane of the media library: the files by kind, loaded eight at a time, with search, sorting and the
/// actions of a row's menu. It plays nothing itself; its signals tell the player what to do.
class record_file_list : public base_wgt
{
    Q_OBJECT

public:
    explicit record_file_list(QWidget* parent = nullptr);
    ~record_file_list() override;

    /// Shows a row at the end or at the top, whatever the tab. The item is as register_media() answers it.
    void add_row(const QJsonObject& item, bool selected, bool append);
    /// Shows a file that has just entered the library as the top row, whatever the tab shows.
    void add_new_row(const QJsonObject& item);
    /// Shows how many files of each kind the library has, and reads it anew: where the rows have changed otherwise
    /// than here, they are shown anew. While the library cannot be read, the rows as last read stay, and it is read
    /// again until it can be.
    void update_counts();
    /// Asks for the newest file, paused.
    void play_first_media();

public slots:
    /// Registers a screenshot.
    void on_add_picture(const QString& path);

signals:
    void sig_play_media(QString path, bool is_pause);
    /// Comes before the file is removed.
    void sig_delete_media(QString path);
    /// Nothing is left to play.
    void sig_clear_playlist();
    /// A rename starts or ends; at its end the path is the one that the file has then.
    void sig_rename_media(QString path, bool finish);
    void sig_crop(QString filename);

private:
    /// Any other tab is a media_type.
    static constexpr int all_tab = -1;

    void set_up_tabs();
    /// Asks for the rows; while they cannot be read, plans to try again.
    void read_entries();
    void show_counts();
    /// Shows what a file's row has become since it was entered.
    void show_changed_row(const QString& path, const QString& extend);
    /// Shows the tab's rows anew, for the search text that is typed.
    void reload();
    QLabel* count_label(int tab) const;
    /// The files of a tab, as of the last update_counts().
    QVector<media_entry> fill_kind_list(int tab) const;
    void switch_tab(int tab);
    /// Shows up to eight more of the tab's files that the search text matches; answers how many.
    int load_page();
    void on_scrolled(int value);
    /// Shows the rows of the tab's files whose path holds the search text, and counts those files.
    void search();
    bool matches_search(const QString& path) const;
    /// A row at that index of the list.
    void insert_row(const QJsonObject& item, bool selected, int at);
    void on_click_sort();
    void sort_listwidget(sort_type sort, bool desc);

    QList<record_file_item*> rows() const;
    listwidget_item* item_of(const record_file_item* row) const;
    void select_row(const record_file_item* row);
    void remove_all_rows();

    // record_file_list_actions.cpp
    void on_dclick_item_widget(record_file_item* row);
    void on_popup_menu(record_file_item* row);
    void run_menu_action(const QString& action, record_file_item* row);
    void on_open_folder(record_file_item* row);
    void on_del_item(record_file_item* row);
    void on_extraction_audio(const QString& path);
    void on_delete_diff_all_media();
    void clear_tab(int tab);
    /// Takes files out of the library with their covers; the disk is left alone.
    void forget_entries(const QStringList& paths);
    void forget_row(record_file_item* row);
    void move_on_after_delete();
    void ask(const QString& question, std::function<void()> on_ok);
    void ask_to_forget(record_file_item* row, std::function<void()> then = {});

    std::unique_ptr<Ui::record_file_list> ui;
    QVector<media_entry> m_entries;
    int m_current_tab = all_tab;
    bool m_rearranging = false; ///< The scroll bar moves because rows go, not because the user scrolls.
    QTimer m_play_next_timer;
    QTimer m_read_again_timer; ///< While the library could not be read.
    bool m_ever_read = false;
    int m_reads_asked = 0;
    int m_reads_on_the_way = 0;
    QPointer<record_file_item> m_next_row; ///< What that timer opens.
    QPointer<play_list_menu> m_popup_menu;
    sort_list_widget* m_sort_menu = nullptr;
};
