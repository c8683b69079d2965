#include "record_file_manage/record_file_list.h"

#include "record_file_manage/custom_delegate.h"
#include "record_file_manage/listwidget_item.h"
#include "record_file_manage/record_file_item.h"
#include "record_file_manage/sort_list_widget.h"
#include "ui_record_file_list.h"
#include "utils/glog_wrapper.h"
#include "utils/json_utils.h"
#include "utils/media_row.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr QSize cell_size(254, 70);
constexpr int rows_per_page = 8;
constexpr int play_next_after_ms = 1000;
constexpr int read_again_ms = 1000;

} // namespace

record_file_list::record_file_list(QWidget* parent) : base_wgt(parent), ui(std::make_unique<Ui::record_file_list>())
{
    ui->setupUi(this);
    set_up_tabs();
    ui->btn_del->setToolTips(tr("Delete"));
    ui->all_list_wgt->setItemDelegate(new custom_delegate(cell_size, this));
    QScrollBar* scroll_bar = ui->all_list_wgt->verticalScrollBar();

    connect(scroll_bar, &QScrollBar::valueChanged, this, &record_file_list::on_scrolled);
    connect(ui->btn_seach, &QPushButton::clicked, this, &record_file_list::search);
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &record_file_list::search);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &record_file_list::search);
    connect(ui->btn_del, &QPushButton::clicked, this, &record_file_list::on_delete_diff_all_media);
    connect(ui->btn_sort, &QPushButton::clicked, this, &record_file_list::on_click_sort);

    m_play_next_timer.setSingleShot(true);
    m_play_next_timer.setInterval(play_next_after_ms);
    connect(&m_play_next_timer, &QTimer::timeout, this, [this] {
        if (m_next_row)
            emit sig_play_media(m_next_row->get_record_path(), true);
    });
    // What the user picks in that second wins.
    connect(this, &record_file_list::sig_play_media, &m_play_next_timer, &QTimer::stop);

    m_read_again_timer.setInterval(read_again_ms);
    connect(&m_read_again_timer, &QTimer::timeout, this, [this] {
        if (m_reads_on_the_way == 0)
            read_entries();
    });

    connect(media_rows_notice::instance(), &media_rows_notice::sig_row_changed, this,
            &record_file_list::show_changed_row);

    switch_tab(all_tab);
}

record_file_list::~record_file_list()
{
    m_rearranging = true;
}

void record_file_list::set_up_tabs()
{
    const auto set_up = [this](StdButton* button, const QString& tip, int tab) {
        button->setToolTips(tip);
        connect(button, &QPushButton::clicked, this, [this, tab] { switch_tab(tab); });
    };
    set_up(ui->btn_all, tr("All"), all_tab);
    set_up(ui->btn_video, tr("Video"), media_video);
    set_up(ui->btn_music, tr("Audio"), media_audio);
    set_up(ui->btn_picture, tr("Picture"), media_picture);
}

QLabel* record_file_list::count_label(int tab) const
{
    QLabel* const labels[] = {ui->lab_all, ui->lab_video, ui->lab_music, ui->lab_picture};
    return labels[tab - all_tab];
}

void record_file_list::update_counts()
{
    read_entries();
    show_counts();
}

void record_file_list::read_entries()
{
    const int asked = ++m_reads_asked;
    ++m_reads_on_the_way;
    read_media_entries(this, [this, asked](std::optional<QVector<media_entry>> entries) {
        --m_reads_on_the_way;
        // Asked for after a change, a later read has the last word.
        if (asked != m_reads_asked)
            return;
        if (!entries) {
            if (!m_read_again_timer.isActive()) {
                LOG(WARNING) << "the media library cannot be read now, it is read again until it can";
                m_read_again_timer.start();
            }
            return;
        }
        m_read_again_timer.stop();
        const bool first_read = !m_ever_read;
        const auto same = [](const media_entry& a, const media_entry& b) {
            return a.path == b.path && a.extend == b.extend;
        };
        // Changes made here are in the rows already; what else changed, the rows are shown anew for.
        const bool changed = !std::equal(entries->begin(), entries->end(), m_entries.begin(), m_entries.end(), same);
        m_entries = std::move(*entries);
        m_ever_read = true;
        if (first_read || changed)
            reload();
        else
            show_counts();
        // As when the page opens on its rows.
        if (first_read)
            play_first_media();
    });
}

void record_file_list::show_counts()
{
    for (int tab = all_tab; tab <= media_picture; ++tab) {
        // Until the library has been read once, nobody knows how many files it has.
        if (m_ever_read)
            count_label(tab)->setNum(fill_kind_list(tab).size());
        else
            count_label(tab)->setText("…");
    }
}

void record_file_list::show_changed_row(const QString& path, const QString& extend)
{
    for (media_entry& entry : m_entries) {
        if (entry.path == path)
            entry.extend = extend;
    }
    for (record_file_item* row : rows()) {
        if (row->get_record_path() == path)
            row->set_media_item({{"record_path", path}, {"extend", extend}}, row->is_selected());
    }
    // A read that was asked for before the change would show the row as it was.
    update_counts();
}

void record_file_list::reload()
{
    remove_all_rows();
    show_counts();
    load_page();
    if (!ui->lineEdit->text().isEmpty())
        search();
}

QVector<media_entry> record_file_list::fill_kind_list(int tab) const
{
    QVector<media_entry> entries;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(entries),
                 [tab](const media_entry& entry) { return tab == all_tab || entry.type == tab; });
    return entries;
}

void record_file_list::switch_tab(int tab)
{
    m_current_tab = tab;
    remove_all_rows();
    {
        // The tab's first page follows, for every file.
        const QSignalBlocker quiet(ui->lineEdit);
        ui->lineEdit->clear();
    }
    update_counts();
    load_page();
}

bool record_file_list::matches_search(const QString& path) const
{
    return path.contains(ui->lineEdit->text(), Qt::CaseInsensitive);
}

/// Goes by what is shown, not by a page number: deleted and added files shift the pages, and a search shows a file
/// that no page had reached. Each row goes to its file's place in the tab, so the rows keep the tab's order.
int record_file_list::load_page()
{
    const QVector<media_entry> entries = fill_kind_list(m_current_tab);
    QHash<QString, int> place;
    for (int i = 0; i < entries.size(); ++i)
        place.insert(entries[i].path, i);
    QVector<int> shown_places;
    for (int i = 0; i < ui->all_list_wgt->count(); ++i)
        shown_places << place.value(ui->all_list_wgt->item(i)->data(listwidget_item::path_role).toString(), -1);
    const QSet<int> shown(shown_places.begin(), shown_places.end());

    int added = 0;
    for (int i = 0; i < entries.size() && added < rows_per_page; ++i) {
        if (shown.contains(i) || !matches_search(entries[i].path))
            continue;
        // Before the first row of a later file; rows of no file of the tab, as one just renamed, stay where they are.
        const auto later = std::find_if(shown_places.begin(), shown_places.end(), [i](int other) { return other > i; });
        const int row = int(later - shown_places.begin());
        insert_row(entries[i].to_item(), false, row);
        shown_places.insert(row, i);
        ++added;
    }
    return added;
}

void record_file_list::on_scrolled(int value)
{
    if (!m_rearranging && value == ui->all_list_wgt->verticalScrollBar()->maximum())
        load_page();
}

void record_file_list::add_row(const QJsonObject& item, bool selected, bool append)
{
    insert_row(item, selected, append ? ui->all_list_wgt->count() : 0);
}

void record_file_list::insert_row(const QJsonObject& item, bool selected, int at)
{
    auto* row = new record_file_item(this);
    row->set_media_item(item, selected);
    auto* list_item = new listwidget_item;
    list_item->set_file(row->get_record_path());
    ui->all_list_wgt->insertItem(at, list_item);
    ui->all_list_wgt->setItemWidget(list_item, row);

    connect(row, &record_file_item::sig_popup_menu, this, [this, row] { on_popup_menu(row); });
    connect(row, &record_file_item::dclicked, this, [this, row] { on_dclick_item_widget(row); });
    connect(row, &record_file_item::sigclicked, this, [this, row](const QString& path) {
        select_row(row);
        emit sig_play_media(path, true);
    });
    connect(row, &record_file_item::sig_raname, this, [this, row](bool finish) {
        if (listwidget_item* renamed = item_of(row)) {
            const QString before = renamed->data(listwidget_item::path_role).toString();
            for (media_entry& entry : m_entries) {
                if (entry.path == before)
                    entry.path = row->get_record_path();
            }
            renamed->set_file(row->get_record_path());
        }
        read_entries();
        emit sig_rename_media(row->get_record_path(), finish);
    });
}

void record_file_list::play_first_media()
{
    if (!m_entries.isEmpty())
        emit sig_play_media(m_entries.first().path, true);
}

void record_file_list::add_new_row(const QJsonObject& item)
{
    const QString path = item.value("record_path").toString();
    const QString extend = item.value("extend").toString();
    const int type = json_object_from_string(extend).value(media_key::type).toInt();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const media_entry& entry) { return entry.path == path; }),
                    m_entries.end());
    m_entries.prepend({path, extend, type});
    if (m_current_tab == all_tab || m_current_tab == type)
        add_row(item, false, false);
    update_counts();
}

void record_file_list::on_add_picture(const QString& path)
{
    add_new_row(register_media(path, media_picture));
}

/// Every file of the tab takes part, also those that no page has reached: the rows of the matching ones are loaded as
/// pages are, eight more each time the user reaches the end of what is shown.
void record_file_list::search()
{
    const QScopedValueRollback rearranging(m_rearranging, true);
    int shown = 0;
    for (int i = 0; i < ui->all_list_wgt->count(); ++i) {
        QListWidgetItem* item = ui->all_list_wgt->item(i);
        const bool match = matches_search(item->data(listwidget_item::path_role).toString());
        item->setHidden(!match);
        shown += match;
    }
    // Fewer rows than a page would leave no scroll bar to ask for more.
    while (shown < rows_per_page) {
        const int added = load_page();
        if (added == 0)
            break;
        shown += added;
    }
    ui->all_list_wgt->doItemsLayout();

    const QString text = ui->lineEdit->text();
    if (text.isEmpty()) {
        update_counts();
        return;
    }
    const QVector<media_entry> entries = fill_kind_list(m_current_tab);
    count_label(m_current_tab)
        ->setNum(int(std::count_if(entries.begin(), entries.end(),
                                   [this](const media_entry& entry) { return matches_search(entry.path); })));
}

void record_file_list::on_click_sort()
{
    if (!m_sort_menu) {
        m_sort_menu = new sort_list_widget(this);
        connect(m_sort_menu, &sort_list_widget::sig_check_action, this, &record_file_list::sort_listwidget);
    }
    m_sort_menu->popup(QCursor::pos());
}

void record_file_list::sort_listwidget(sort_type sort, bool desc)
{
    global_define::instance()->file_sort_type = sort;
    ui->all_list_wgt->sortItems(desc ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QList<record_file_item*> record_file_list::rows() const
{
    QList<record_file_item*> rows;
    for (int i = 0; i < ui->all_list_wgt->count(); ++i)
        rows.append(static_cast<record_file_item*>(ui->all_list_wgt->itemWidget(ui->all_list_wgt->item(i))));
    return rows;
}

/// Null for a row that has been removed, and only awaits its deletion.
listwidget_item* record_file_list::item_of(const record_file_item* row) const
{
    for (int i = 0; i < ui->all_list_wgt->count(); ++i) {
        QListWidgetItem* item = ui->all_list_wgt->item(i);
        if (ui->all_list_wgt->itemWidget(item) == row)
            return static_cast<listwidget_item*>(item);
    }
    return nullptr;
}

void record_file_list::select_row(const record_file_item* row)
{
    for (record_file_item* each : rows())
        each->set_selected(each == row);
}

void record_file_list::remove_all_rows()
{
    const QScopedValueRollback rearranging(m_rearranging, true);
    ui->all_list_wgt->setFocus(); // ends a rename while its row is still there
    ui->all_list_wgt->clear();
    ui->all_list_wgt->scrollToTop();
}
