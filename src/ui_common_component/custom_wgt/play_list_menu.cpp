/*
 * Drives a pop-up menu whose entries are plain widgets instead of buttons. The constructor lists
 * them in m_rows and installs the menu as their event filter. eventFilter finds the row an event
 * belongs to, and handle turns Enter and Leave into a change of look and a left press into
 * sig_click_action.
 */
#include "play_list_menu.h"

#include "frameless.h"
#include "ui_play_list_menu.h"

#include <QMouseEvent>

// Const because it changes only the labels that the row points to, not the row itself. The pixmap
// is requested at the icon label's maximum size, so that limit in the form decides how large the
// picture gets.
void play_list_menu::Row::set_hovered(bool hovered) const
{
    icon->setPixmap(QIcon(hovered ? hover_icon : normal_icon).pixmap(icon->maximumSize()));
    text->setStyleSheet(hovered ? "QLabel{color: #FF7D38;}" : "QLabel{color: #101417;}");
}

play_list_menu::play_list_menu(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::play_list_menuClass>())
{
    ui->setupUi(this);
    frameless::make_popup(this, ui->main_wgt);
    // Ties each widget that receives the mouse to its icon, text and two pictures. An entry left
    // out here would neither light up nor report a click.
    m_rows = {
        {ui->wgt_play, ui->play_icon, ui->play_text, ":/image/file_manage/icon_play_n.png",
         ":/image/file_manage/icon_play_p.png"},
        {ui->wgt_edit, ui->edit_icon, ui->edit_text, ":/image/file_manage/icon_edit_n.png",
         ":/image/file_manage/icon_edit_p.png"},
        {ui->wgt_compress, ui->compress_icon, ui->compress_text, ":/image/file_manage/icon_compress_n.png",
         ":/image/file_manage/icon_compress_h.png"},
        {ui->wgt_extraction, ui->extraction_icon, ui->extraction_text, ":/image/file_manage/icon_extraction_n.png",
         ":/image/file_manage/icon_extraction_h.png"},
        {ui->wgt_file, ui->file_icon, ui->file_text, ":/image/file_manage/icon_file_n.png",
         ":/image/file_manage/icon_file_p.png"},
        {ui->wgt_name, ui->name_icon, ui->name_text, ":/image/file_manage/icon_rename_n.png",
         ":/image/file_manage/icon_rename_p.png"},
        {ui->wgt_del, ui->del_icon, ui->del_text, ":/image/file_manage/icon_delete_n.png",
         ":/image/file_manage/icon_delete_p.png"},
    };
    for (const Row& row : m_rows) {
        // Gives the row its normal look at once, since no Leave event comes before the first
        // Enter.
        row.set_hovered(false);
        row.widget->installEventFilter(this);
    }
}

play_list_menu::~play_list_menu() = default;

void play_list_menu::set_edit_visible(bool visible)
{
    ui->wgt_edit->setVisible(visible);
}

void play_list_menu::set_compress_visible(bool visible)
{
    ui->wgt_compress->setVisible(visible);
}

void play_list_menu::set_extraction_visible(bool visible)
{
    ui->wgt_extraction->setVisible(visible);
}

bool play_list_menu::eventFilter(QObject* watched, QEvent* event)
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.widget == watched; });
    if (row != m_rows.end())
        handle(*row, event);
    // The event still goes on to the row's widget, whether or not it was handled here.
    return false;
}

void play_list_menu::handle(const Row& row, const QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // Enter gives true and Leave gives false, the only two types that get here.
        row.set_hovered(event->type() == QEvent::Enter);
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton) {
        hide(); // first: the action may run a modal dialog, and a pop-up would keep the input from it
        // The object name set by the form serves as the action's identifier, so renaming a row
        // widget there changes what receivers of the signal get.
        emit sig_click_action(row.widget->objectName());
    }
}
