/*
 * Lets the user create or edit one scheduled recording task. The constructor fills the device
 * lists with defaults, then set_task copies a task into the widgets and keeps a pointer to it,
 * which the OK path needs. Picking a custom area hides the dialog and hands control to two
 * separate windows, whose signals lead back to on_area_confirmed. OK runs a chain of checks on the
 * widgets' values, and the task itself stays unchanged until all have passed and store_task writes
 * it. If storing fails, the old values are put back and the dialog stays open.
 */
#include "record_task_setting.h"
#include "ui_record_task_setting.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/windows.h"
#include "record_common/device_lists.h"
#include "record_desktop_frame/capture_range_box.h"
#include "record_desktop_frame/dotted_range_box.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "record_task_config.h"
#include "record_task_item.h"
#include "record_task_logic.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/custom_wgt/frameless.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "utils/cwgt_utils.h"
#include "utils/record_db.h"

namespace {

constexpr int caption_height = 365;
constexpr int border_radius = 16;
constexpr int message_height = 200;
// Marked for translation here but held untranslated; tr(without_sound) looks it up when the device
// lists are filled.
constexpr char without_sound[] = QT_TRANSLATE_NOOP("record_task_setting", "Without Sound");
constexpr char default_device[] = "Default Device";
constexpr char short_format[] = "hh:mm:ss";
constexpr int least_seconds = 2;

constexpr auto combo_style = R"(
QComboBox { border: 1px solid #F1F4F8; background: #F1F4F8; border-radius: 2px; font-family: Poppins; font-size: 14px;
            font-weight: 400; line-height: 18px; color: #5C5C5C; padding-left: 8px; }
QComboBox:hover { border: 1px solid #E0E6ED; background: #E0E6ED; }
QComboBox:checked, QComboBox:on { background: white; border: 1px solid #FF7D38; }
QComboBox:disabled { color: #C5C5C5; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 10px; height: 10px;
                       margin-top: 7px; margin-right: 8px; border: none; }
QComboBox::down-arrow { width: 10px; height: 10px; image: url(:/image/icon_setting_down_n.png); }
QComboBox::down-arrow:disabled { image: url(:/image/icon_setting_down_d.png); }
QComboBox::down-arrow:on { image: url(:/image/icon_setting_down_p.png); }
QComboBox QAbstractItemView { border: 1px solid #E5EAF0; color: #9C9C9C; selection-background-color: lightblue;
                              outline: none; background: white; }
QComboBox QAbstractItemView::item { background: white; padding-left: 6px; height: 25px; }
QComboBox QAbstractItemView::item:hover { background: #F1F4F8; }
)";

// A rectangle at (10, 20) of 1920 by 1080 reads "Custom (x:10, y:20, 1920x1080)".
QString custom_area_text(const QRect& rect)
{
    return record_task_setting::tr("Custom (x:%1, y:%2, %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

record_task_setting::record_task_setting(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(std::make_unique<Ui::record_task_settingClass>())
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(caption_height);
    ui->setupUi(m_mainFrame);
    useFrameSize();
    setBorderRadius(border_radius);
    centerWindow(false);

    style_combo_boxes();
    fill_microphone_list();
    fill_sound_list();

    // The visibility is read before the box is hidden, because the destructor hands this value
    // back to show_dotted_box to restore the earlier state.
    page_frame_visible = record_gmain::instance()->is_dotted_box_visible();
    record_gmain::instance()->show_dotted_box(false);

    // The stop button's toggled signal comes both when it is checked and when it is unchecked, so
    // one connection switches between page 0 (end time) and page 1 (duration).
    connect(ui->radio_stop, &QRadioButton::toggled, this,
            [this](bool checked) { ui->stackedWidget->setCurrentIndex(checked ? 0 : 1); });
    // activated comes only from the user's choice, so set_task can select Custom without opening
    // the picker. It also comes when the current entry is chosen again, which lets the user pick a
    // new area while Custom is already selected.
    connect(ui->com_area, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index == task_area_custom)
            pick_custom_area();
    });
    connect(ui->btn_cancel, &QPushButton::clicked, this, [this] { emit clicked(true); });
    connect(ui->btn_close, &QPushButton::clicked, this, [this] { emit clicked(true); });
    connect(ui->btn_ok, &QPushButton::clicked, this, &record_task_setting::on_click_ok);
    for (QCheckBox* box : repeat_boxes()) {
        // Disconnecting first leaves exactly one connection per box, whatever setupUi has already
        // connected, so the slot runs once per toggle.
        disconnect(box, &QCheckBox::toggled, this, &record_task_setting::on_checkbox);
        connect(box, &QCheckBox::toggled, this, &record_task_setting::on_checkbox);
    }
}

record_task_setting::~record_task_setting()
{
    // Both windows are created without being given a parent, so the dialog has to delete them. The
    // QPointers are null if the picker was not opened or the window is already gone, and
    // deleteLater lets a running signal handler of theirs finish first.
    if (area_picker)
        area_picker->deleteLater();
    if (area_box)
        area_box->deleteLater();
    record_gmain::instance()->show_dotted_box(page_frame_visible);
}

// Position i in this list is the box for repeat_date[i]: 0 to 6 are Monday to Sunday and 7 is the
// every-day box. Callers rely on this, taking the every-day box with last() and leaving it out
// with end() - 1.
QList<QCheckBox*> record_task_setting::repeat_boxes() const
{
    // In the order of the repeat flags.
    return {ui->check_mon, ui->check_tues, ui->check_wed, ui->check_thur,
            ui->check_fri, ui->check_sat,  ui->check_sun, ui->check_all};
}

void record_task_setting::style_combo_boxes()
{
    // The casts give the braced list a single element type, which the loop needs in order to
    // deduce it, even if the form's boxes are of different subclasses.
    for (QComboBox* box : {static_cast<QComboBox*>(ui->com_area), static_cast<QComboBox*>(ui->com_sound),
                           static_cast<QComboBox*>(ui->com_microphone), static_cast<QComboBox*>(ui->com_option)}) {
        frameless::make_flat_list(box);
        box->setStyleSheet(combo_style);
    }
}

// Each row shows a device name and carries the device id as its data. The rows follow the key
// order of the map, which fill_sound_list relies on to find a row.
void record_task_setting::fill_device_list(QComboBox* box, const char* source_id)
{
    // Clearing and refilling changes the current index several times; the blocker keeps those
    // steps from reaching connected slots.
    const QSignalBlocker blocker(box);
    box->clear();
    QMap<QString, QString> devices;
    obs_manage::instance()->get_audio_devices(source_id, &devices);
    for (auto device = devices.cbegin(); device != devices.cend(); ++device)
        box->addItem(device_lists::shown_name(device.key()), device.value());
    // This row has no data, so its currentData().toString() is an empty string. That is how "no
    // device" is stored in a task, and set_task maps an empty id back to this last row.
    box->addItem(tr(without_sound));
}

void record_task_setting::fill_microphone_list()
{
    fill_device_list(ui->com_microphone, microphone_source_id);
    // The last row is "Without Sound", so a new task records no microphone unless the user picks
    // one.
    ui->com_microphone->setCurrentIndex(ui->com_microphone->count() - 1);
}

void record_task_setting::fill_sound_list()
{
    fill_device_list(ui->com_sound, speaker_source_id);
    QMap<QString, QString> devices;
    obs_manage::instance()->get_audio_devices(speaker_source_id, &devices);
    // Because the map is sorted by key and the rows were added in that order, the distance to the
    // key is also its row. A missing key gives end(), so with three devices the index is 3, which
    // is not below the size, and row 0 is chosen instead. With no devices at all, row 0 is
    // "Without Sound".
    const int index = int(std::distance(devices.begin(), devices.find(default_device)));
    const QSignalBlocker blocker(ui->com_sound);
    ui->com_sound->setCurrentIndex(index < devices.size() ? index : 0);
}

// The pointer is kept, not a copy, and the OK path dereferences it. The task must therefore be set
// before OK can be pressed and must live as long as the dialog uses it.
void record_task_setting::set_task(record_task_item* task)
{
    edited_task = task;
    ui->edit_task->setText(task->task_name);
    const QList<QCheckBox*> boxes = repeat_boxes();
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(task->repeat_date[i]);
    ui->start_time_edit->setDateTime(parse_task_time(task->start_time));
    ui->radio_duration->setChecked(task->is_duration);
    ui->radio_stop->setChecked(!task->is_duration);
    // Set explicitly because a radio button that already has the wanted state emits no toggled
    // signal, which would leave the old page showing.
    ui->stackedWidget->setCurrentIndex(task->is_duration ? 1 : 0);
    const int seconds = int(task->duration);
    // Splits the seconds into clock parts: 5400 gives 5400 / 3600 = 1 hour, 1800 / 60 = 30 minutes
    // and 0 seconds, shown as 01:30:00.
    ui->duration_edit->setTime(QTime(seconds / 3600, seconds % 3600 / 60, seconds % 60));
    ui->end_time_edit->setDateTime(parse_task_time(task->end_time));
    // Needed even after the boxes were set, since boxes whose state did not change emit no signal
    // and on_checkbox then does not run.
    update_time_format();

    // A custom task with an empty rectangle has no usable area, so the row keeps its plain label
    // and area_rect stays as it was.
    if (task->task_area_options == task_area_custom && task->task_area_rect.width() != 0 &&
        task->task_area_rect.height() != 0) {
        area_rect = task->task_area_rect;
        area_monitor = task->area_monitor;
        // Its place now, wherever its monitor has gone.
        if (const std::optional<platform::monitor_info> monitor =
                area_monitor ? platform::monitor_with_identity(task_monitor_identity(*area_monitor)) : std::nullopt) {
            // The monitor may have moved on the desktop since the task was stored, so the place is
            // worked out again from its present position and made relative to the primary screen.
            // If the monitor is not found, the stored rectangle stands.
            area_rect = task_area_on_monitor(*area_monitor, monitor->device)
                            .translated(-cwgt_utils::get_screen_rect(true).topLeft());
        }
        show_custom_area_text();
    }
    ui->com_area->setCurrentIndex(task->task_area_options);

    // A stored task shows what it records, "Without Sound" included; only a new one gets the default devices.
    if (record_task_config::instance()->contains(task)) {
        for (QComboBox* box : {static_cast<QComboBox*>(ui->com_sound), static_cast<QComboBox*>(ui->com_microphone)}) {
            const QString id = box == ui->com_sound ? task->spaker_id : task->microphone_id;
            const int index = id.isEmpty() ? box->count() - 1 : box->findData(id);
            // findData returns -1 for an id that is no longer listed, and the row chosen by the
            // constructor then stays selected.
            if (index >= 0)
                box->setCurrentIndex(index);
        }
    }
    ui->com_option->setCurrentIndex(task->end_dothing);
}

// Either window may not exist yet, since pick_custom_area creates them on first use.
void record_task_setting::set_area_widgets_visible(bool visible)
{
    if (area_box)
        area_box->setVisible(visible);
    if (area_picker)
        area_picker->setVisible(visible);
}

void record_task_setting::on_checkbox(bool check)
{
    const QList<QCheckBox*> boxes = repeat_boxes();
    QCheckBox* all = boxes.last();
    // sender() tells the every-day box from a weekday box, so this must run as a slot. Called
    // directly, it would have no sender and take the weekday path.
    if (sender() == all) {
        for (QCheckBox* box : boxes) {
            // Without the blocker each changed box would enter this slot again as a weekday box.
            const QSignalBlocker blocker(box);
            box->setChecked(check);
        }
        update_time_format();
        return;
    }
    if (!check) {
        // Unticking one weekday also unticks the every-day box. Its signal is blocked because its
        // own branch above would otherwise clear the other six days too.
        const QSignalBlocker blocker(all);
        all->setChecked(false);
    }
    update_time_format();
    // The range stops before the every-day box, so ticking the seventh weekday ticks that box as
    // well.
    if (check && std::all_of(boxes.begin(), boxes.end() - 1, [](const QCheckBox* box) { return box->isChecked(); })) {
        const QSignalBlocker blocker(all);
        all->setChecked(true);
    }
}

// With any box ticked only the time of day is shown, because the flags and not the date then
// decide when the task runs. Start and end get the same format.
void record_task_setting::update_time_format()
{
    const QList<QCheckBox*> boxes = repeat_boxes();
    const bool repeating =
        std::any_of(boxes.begin(), boxes.end(), [](const QCheckBox* box) { return box->isChecked(); });
    const QString format = repeating ? short_format : task_time_format;
    ui->start_time_edit->setDisplayFormat(format);
    ui->end_time_edit->setDisplayFormat(format);
}

void record_task_setting::show_custom_area_text()
{
    // The option value serves as the row number, here and wherever currentIndex is compared with
    // it, so the rows of com_area must keep the order of the area options.
    ui->com_area->setItemText(task_area_custom, custom_area_text(area_rect));
}

// Hides the dialog and the main frame, then starts the selection. The picker reports a rectangle,
// the dotted box shows it for adjusting, and the box either sends the user back to the picker or
// ends the round in on_area_confirmed, which brings the windows back. Both windows are created
// once and reused for later picks.
void record_task_setting::pick_custom_area()
{
    const QPoint position = pos();
    hide();
    record_gmain::instance()->show_main_frame(false);
    if (!area_box) {
        area_box = new dotted_range_box;
        connect(area_box, &dotted_range_box::sig_size_or_place_change, area_box,
                [this] { area_box->show_confirm_buttons(true); });
        connect(area_box, &dotted_range_box::sig_reset_capture, this, [this] {
            area_box->hide();
            // The picker is created further down, but this handler runs only on a signal from the
            // box, by which time it exists.
            area_picker->start_select();
        });
        connect(area_box, &dotted_range_box::sig_click_ok, this, [this, position](bool ok) {
            on_area_confirmed(ok);
            move(position);
        });
        area_box->hide();
    }
    if (!area_picker) {
        area_picker = new capture_range_box;
        connect(area_picker, &capture_range_box::sig_capture_size, this, [this](const QRect& rect, bool is_capture) {
            // QRect's bottomRight() lies one pixel inside the edge, so the corner is computed from
            // the size: x 10 with width 100 gives 110, where bottomRight() has 109. Without a
            // capture the box keeps the area it had.
            if (is_capture)
                area_box->set_area(rect.topLeft(), rect.topLeft() + QPoint(rect.width(), rect.height()));
            area_box->show();
            area_box->show_confirm_buttons(true);
        });
    }
    area_picker->start_select();
}

// Ends the picking round. A refusal returns before anything is assigned, so the earlier area and
// its monitor stay in place.
void record_task_setting::on_area_confirmed(bool ok)
{
    record_gmain::instance()->show_main_frame(true);
    record_gmain::instance()->show_dotted_box(false);
    show();
    area_box->hide();
    if (!ok)
        return;
    // Stored on its monitor, and relative to the primary screen, which need not start at (0, 0), for earlier versions.
    const QRect area = area_box->get_area(true);
    area_monitor = task_monitor_of(area);
    // If the primary screen starts at x 1920, an area at desktop x 2000 is held as x 80.
    area_rect = area.translated(-cwgt_utils::get_screen_rect(true).topLeft());
    show_custom_area_text();
}

// Works out the rectangle of a preset option from the primary screen's size. A custom area is left
// alone, since it was set when it was picked or loaded.
void record_task_setting::update_area_rect()
{
    const int option = ui->com_area->currentIndex();
    if (option == task_area_custom)
        return;
    area_rect = task_area(option, area_rect, cwgt_utils::get_screen_rect(true).size());
}

QString record_task_setting::missing_area() const
{
    if (ui->com_area->currentIndex() != task_area_custom)
        return {};
    // With a known monitor only its presence counts, wherever it now lies. Without one, the centre
    // of the area must lie on some monitor.
    if (area_monitor) {
        if (platform::monitor_with_identity(task_monitor_identity(*area_monitor)))
            return {};
    } else if (platform::monitor_under(task_area_on_desktop(area_rect, cwgt_utils::get_screen_rect(true)).center())) {
        return {};
    }
    // The message names desktop coordinates. An area kept with its monitor is relative to that
    // monitor, so the monitor's stored corner is added.
    const QRect area = area_monitor ? area_monitor->area.translated(area_monitor->device.topLeft())
                                    : task_area_on_desktop(area_rect, cwgt_utils::get_screen_rect(true));
    return tr("The custom area (%1 x %2 at %3, %4) lies on no connected screen. Please choose the area again.")
        .arg(area.width())
        .arg(area.height())
        .arg(area.x())
        .arg(area.y());
}

bool record_task_setting::check_task_name(QString& message) const
{
    const QString name = ui->edit_task->text();
    if (name.isEmpty()) {
        message = "Task name is not null.";
        return false;
    }
    for (const record_task_item* task : record_task_config::instance()->tasks) {
        // Comparing pointers leaves out the edited task, so it can keep its own name. The names
        // must match exactly, case included.
        if (task != edited_task && task->task_name == name) {
            message = "Task name already exists.";
            return false;
        }
    }
    return true;
}

// In duration mode the end field follows from the start: 23:30 plus 01:00 gives 00:30 on the next
// day. In stop mode the user's entry is left as it is.
void record_task_setting::sync_end_time()
{
    if (ui->radio_duration->isChecked())
        ui->end_time_edit->setDateTime(
            ui->start_time_edit->dateTime().addSecs(QTime(0, 0).secsTo(ui->duration_edit->time())));
}

bool record_task_setting::check_overlap(const QDateTime& start, const QDateTime& end, bool repeating) const
{
    // The days start out all false, which occurrences_meet takes as a single occurrence. They are
    // filled only for a repeating task.
    task_times mine{start, start.secsTo(end), {}};
    if (repeating) {
        const QList<QCheckBox*> boxes = repeat_boxes();
        // Stops at seven, since the eighth box is the every-day box and has no place in days.
        for (int i = 0; i < weekday_count; ++i)
            mine.days[i] = boxes[i]->isChecked();
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (const record_task_item* task : record_task_config::instance()->tasks) {
        if (task->task_id == edited_task->task_id)
            continue;
        // A one-time task that has been recorded or has passed takes no more time.
        if (!task->is_repeat() && !task->is_waiting())
            continue;
        if (occurrences_meet(mine, task->times(), now))
            return false;
    }
    return true;
}

// Each check returns at its first failure with one message, before the task has been touched.
// store_task therefore sees only entries that passed them all.
void record_task_setting::on_click_ok()
{
    sync_end_time();
    QString message;
    if (!check_task_name(message)) {
        show_message(message);
        return;
    }
    if (const QString missing = missing_area(); !missing.isEmpty()) {
        show_message(missing);
        return;
    }
    const QList<QCheckBox*> boxes = repeat_boxes();
    const bool repeating =
        std::any_of(boxes.begin(), boxes.end(), [](const QCheckBox* box) { return box->isChecked(); });
    const QDateTime start = ui->start_time_edit->dateTime();
    // A repeating task may start at a time that has passed today, since its next run is on a later
    // flagged day.
    if (!repeating && QDateTime::currentDateTime() > start) {
        show_message(tr("The start time cannot be less than the current time."));
        return;
    }
    QDateTime end = ui->radio_duration->isChecked() ? start.addSecs(QTime(0, 0).secsTo(ui->duration_edit->time()))
                                                    : ui->end_time_edit->dateTime();
    // A repeating task is set by its times of day, and one whose end comes earlier in the day runs past midnight.
    if (repeating && !ui->radio_duration->isChecked())
        end = start.addSecs(day_span(start.time(), end.time()));
    if (!check_overlap(start, end, repeating)) {
        show_message(tr("This task overlaps with other tasks in time. Please reset."));
        return;
    }
    const qint64 span = start.secsTo(end);
    // A one-time task whose end lies before its start has a negative span and is refused here too.
    if (span < least_seconds) {
        show_message(tr("Please ensure a recording duration of at least 2 seconds."));
        return;
    }
    // Exactly 24 hours, 86400 seconds, is already too long.
    if (span >= seconds_per_day) {
        show_message(tr("Only tasks lasting less than 24 hours can be recorded."));
        return;
    }
    // store_task reads the end from this field, so the end computed above, with its date, has to
    // be written back first.
    ui->end_time_edit->setDateTime(end);
    if (!store_task()) {
        show_message(tr("The task could not be saved. Please try again."));
        return;
    }
    emit clicked(true);
}

/// Writes the entries into the task and stores it; on failure the task and the store are as they were.
bool record_task_setting::store_task()
{
    record_task_config* store = record_task_config::instance();
    record_task_item& task = *edited_task;
    // A copy of just the task_data part, kept for undoing the changes below if storing fails.
    const task_data before = task;

    task.end_dothing = ui->com_option->currentIndex();
    task.is_open = true;
    task.microphone_id = ui->com_microphone->currentData().toString();
    // Must come before the copy on the next line, which would otherwise take over the rectangle of
    // an earlier option.
    update_area_rect();
    task.task_area_rect = area_rect;
    // One stored without its monitor is given the one that holds it now.
    if (ui->com_area->currentIndex() != task_area_custom)
        task.area_monitor.reset();
    else
        task.area_monitor = area_monitor
                                ? area_monitor
                                : task_monitor_of(task_area_on_desktop(area_rect, cwgt_utils::get_screen_rect(true)));
    const QList<QCheckBox*> boxes = repeat_boxes();
    for (int i = 0; i < boxes.size(); ++i)
        task.repeat_date[i] = boxes[i]->isChecked();
    task.spaker_id = ui->com_sound->currentData().toString();
    task.duration = QTime(0, 0).secsTo(ui->duration_edit->time());
    task.is_duration = ui->radio_duration->isChecked();
    task.start_time = format_task_time(ui->start_time_edit->dateTime());
    task.end_time = format_task_time(ui->end_time_edit->dateTime());
    task.task_area_options = ui->com_area->currentIndex();
    task.task_name = ui->edit_task->text();
    // Edited after it had passed or run, it is scheduled again.
    task.task_state = task_waiting;
    task.expired_notified = false;

    // Asked before add_task, because afterwards a new task could not be told from one that was
    // already in the store.
    const bool was_stored = store->contains(&task);
    store->add_task(&task);
    if (store->store_task(&task))
        return true;

    // Only a task that was new is taken out again; an edited one stays in the list with its old
    // values.
    if (!was_stored)
        store->tasks.removeOne(&task);
    // The cast limits the assignment to the task_data part, which is all that was saved.
    static_cast<task_data&>(task) = before;
    // Comes after the restore so that sorting works on the old values again.
    store->sort_tasks();
    return false;
}

// Shows a message in place of the dialog and returns when it is closed. Both buttons have the same
// effect, as the result of exec() is not used.
void record_task_setting::show_message(const QString& message)
{
    const QPoint position = pos();
    hide();
    QWidget* body = record_gmain::instance()->main_widget();
    // The mask covers the main widget while the message is open; without a main widget there is
    // none.
    const std::unique_ptr<mask_wgt> mask =
        body ? std::make_unique<mask_wgt>(QStringList{"record_main_frame"}, body) : nullptr;
    {
        custom_question_dialog question(message, parentWidget());
        question.set_ok_text(tr("OK"));
        question.set_cancel_text(tr("Cancel"));
        question.setFixedHeight(message_height);
        question.exec();
    }
    // The position was read before hiding, so the dialog comes back where the user had it.
    move(position);
    show();
}

void record_task_setting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(m_mainFrame);
        // Translated labels differ in length, so the group is sized again after the texts change.
        ui->groupBox->adjustSize();
    }
    BaseDialog::changeEvent(event);
}
