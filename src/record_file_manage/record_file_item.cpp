/*
 * Shows one media file as a row and renames it in place. set_media_item() fills the row from a
 * library entry and picks a cover or an icon by media type. set_edit_mode() opens the name field,
 * the event filter waits for Enter or loss of focus, and finish_rename() hands a changed name to
 * rename_to(). The name shown, the renaming and the click signals all go by m_record_path, so it
 * has to change along with the file.
 */
#include "record_file_manage/record_file_item.h"

#include "record_file_manage/media_entries.h"
#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "ui_record_file_item.h"
#include "utils/cwgt_utils.h"
#include "utils/glog_wrapper.h"
#include "utils/json_utils.h"
#include "utils/media_length.h"
#include "utils/media_row.h"

#include <QRegularExpressionValidator>

namespace {

// Pixels kept free for the dot and suffix, which show_name() adds after shortening the name.
constexpr int room_for_suffix = 36;
constexpr int music_icon_side = 28;
constexpr int kind_icon_side = 22;

bool ends_editing(const QEvent* event)
{
    if (event->type() == QEvent::FocusOut) // but not for the field's own context menu
        return static_cast<const QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

record_file_item::record_file_item(QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::record_file_itemClass>())
{
    ui->setupUi(this);
    // Takes letters, digits and underscores of any script, and also an empty text, which
    // finish_rename() treats as no change.
    const QRegularExpression word(R"([\w\x{4e00}-\x{9fa5}]*)", QRegularExpression::UseUnicodePropertiesOption);
    ui->edit_name->setValidator(new QRegularExpressionValidator(word, this));
    ui->edit_name->hide();
    ui->edit_name->installEventFilter(this);
    connect(ui->btn_popue_menu, &QPushButton::clicked, this, [this] {
        emit sigclicked(m_record_path);
        emit sig_popup_menu(mapFromGlobal(QCursor::pos()));
    });
}

record_file_item::~record_file_item()
{
    // The field is deleted with the child widgets, after ui has gone, and eventFilter() reads ui.
    ui->edit_name->removeEventFilter(this);
}

void record_file_item::set_media_item(const QJsonObject& item, bool selected)
{
    set_selected(selected);
    m_record_path = item.value("record_path").toString();
    const QJsonObject extend = json_object_from_string(item.value("extend").toString());
    m_media_type = extend.value(media_key::type).toInt();
    show_name();

    const QString size = extend.value(media_key::size).toString();
    const bool has_length = m_media_type == media_video || m_media_type == media_audio;
    // Widened before the multiplication, which could overflow an int: 90 seconds become 90000 ms.
    // Files without a length show their size here instead, and the size label is hidden.
    ui->lab_time->setText(has_length ? length_text(qint64(extend.value(media_key::duration).toInt()) * 1000) : size);
    ui->lab_size->setText(size);
    ui->lab_size->setVisible(has_length);

    if (m_media_type == media_audio)
        show_kind_icon(":/image/icon_bg_music.png", music_icon_side);
    else
        set_cover(has_length ? extend.value(media_key::cover).toString() : m_record_path, m_media_type);
}

void record_file_item::set_selected(bool selected)
{
    // The property is the state itself, so an unchanged value saves restyling the row.
    if (ui->main_wgt->property("selected").toBool() != selected)
        set_style_state(ui->main_wgt, "selected", selected);
}

bool record_file_item::is_selected() const
{
    return ui->main_wgt->property("selected").toBool();
}

void record_file_item::set_edit_mode(bool edit)
{
    ui->edit_name->setVisible(edit);
    if (!edit)
        return;
    ui->edit_name->setText(QFileInfo(m_record_path).baseName());
    // finish_rename() compares with this, so leaving the field untouched renames nothing.
    m_offered_name = ui->edit_name->text();
    ui->edit_name->selectAll();
    ui->edit_name->setFocus();
}

void record_file_item::show_name()
{
    const QFileInfo file(m_record_path);
    // Applies the style sheet first, as the width must be measured in the font that is drawn.
    ui->lab_name->ensurePolished();
    const int width = ui->lab_name->width() - room_for_suffix;
    ui->lab_name->setText(cwgt_utils::elided_text(file.baseName(), ui->lab_name->font(), width) + '.' + file.suffix());
}

void record_file_item::set_cover(const QString& image_path, int type)
{
    const QImage picture(image_path);
    if (!picture.isNull()) {
        // A cover made after the row was shown takes the placeholder's place.
        ui->lab_icon->clear();
        ui->lab_bg->setPixmap(letterboxed(picture, ui->lab_bg->size(), devicePixelRatioF()));
    } else if (type == media_video)
        show_kind_icon(":/image/icon_file_video.png", kind_icon_side);
    else if (type == media_picture)
        show_kind_icon(":/image/icon_bg_picture.png", kind_icon_side);
}

void record_file_item::show_kind_icon(const char* picture, int side)
{
    const QRect box = ui->lab_bg->geometry();
    // Centred on the cover: a side of 22 in a box 100 wide starts 39 from its left edge.
    ui->lab_icon->setGeometry(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
    ui->lab_icon->setPixmap(QIcon(picture).pixmap(side));
}

bool record_file_item::eventFilter(QObject* watched, QEvent* event)
{
    // Hiding a focused field sends a FocusOut too. The field already counts as hidden by then, so
    // a rename does not finish twice, and set_edit_mode(false) drops one.
    if (watched == ui->edit_name && !ui->edit_name->isHidden() && ends_editing(event))
        finish_rename();
    // The event still reaches the field.
    return false;
}

void record_file_item::finish_rename()
{
    ui->edit_name->hide();
    // The validator lets anything be typed into an offered name that it would not have taken itself.
    const QString name = ui->edit_name->text();
    // A slash would move the file to another folder.
    if (!name.isEmpty() && name != m_offered_name && !name.contains('/'))
        rename_to(name);
    emit sig_raname(true);
}

void record_file_item::rename_to(const QString& name)
{
    const QFileInfo file(m_record_path);
    const QString path = file_utils::to_local_encoding(file.path() + '/' + name + '.' + file.suffix());
    // A copy, because m_record_path takes the new path below and undone must still know the old
    // one.
    const QString from = m_record_path;
    const auto undone = [this, from] {
        LOG(WARNING) << "the library did not take the new name, the file is back at " << from;
        m_record_path = from;
        show_name();
        emit sig_raname(true);
    };
    // On failure the row keeps its old path and name.
    if (!rename_media_file(m_record_path, path, this, undone)) {
        qDebug() << "file is open";
        return;
    }
    m_record_path = path;
    show_name();
}

void record_file_item::mousePressEvent(QMouseEvent* event)
{
    // Sent before the menu signal, so the row is selected by the time its menu opens.
    emit sigclicked(m_record_path);
    if (event->button() == Qt::RightButton)
        emit sig_popup_menu(event->pos());
    // Left unaccepted, so the press goes on to the parent widget.
    event->ignore();
}

void record_file_item::mouseDoubleClickEvent(QMouseEvent*)
{
    // The first press of the double click has already sent sigclicked.
    emit dclicked(m_record_path);
}
