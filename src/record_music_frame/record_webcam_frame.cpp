/*
 * Runs the webcam window, from filling the device lists to handing over to the floating recording
 * window. set_idle fills the lists with their signals blocked, registers the camera callback and
 * then opens the chosen devices in the engine; later changes by the user reach the engine through
 * the combo box handlers. Camera frames go to the preview and, once a recording has started, to
 * the floating window as well. start_record packs its steps as callbacks into a plan that
 * start_recording carries out. The engine is shared, so on_back and the destructor detach the
 * callback before they close the camera.
 */
#include "record_webcam_frame.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/windows.h"
#include "record_common/audio_advanced_options.h"
#include "record_common/camera_formats.h"
#include "record_common/device_lists.h"
#include "record_common/record_start.h"
#include "record_common/recording_webcam.h"
#include "record_common/webcam_display.h"
#include "record_sdk/device_config.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "record_sdk/video_devices.h"
#include "ui_common_component/custom_wgt/folder_chooser.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_record_webcam_frame.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"
#include "webcam_modes.h"

#include <QCloseEvent>

namespace {

// Item data roles of the camera list, both above Qt::UserRole: one holds the device name, the
// other the unsorted size strings.
constexpr int camera_name_role = 1002;
constexpr int camera_sizes_role = 1004;
constexpr int path_width = 280;
const QRect preview_geometry(0, 0, 512, 287);

// QT_TRANSLATE_NOOP merely marks these texts for extraction; tr() translates them where they are
// used, so they follow the current language.
constexpr char no_webcam[] = QT_TRANSLATE_NOOP("record_webcam_frame", "Without Webcam");
constexpr char no_resolution[] = QT_TRANSLATE_NOOP("record_webcam_frame", "Without Resolution");
constexpr char no_microphone[] = QT_TRANSLATE_NOOP("record_webcam_frame", "Without Microphone");
constexpr char no_speaker[] = QT_TRANSLATE_NOOP("record_webcam_frame", "Without Speaker");
constexpr char no_sound[] = QT_TRANSLATE_NOOP("record_webcam_frame", "Without Sound");
constexpr char no_camera_to_record[] =
    QT_TRANSLATE_NOOP("record_webcam_frame", "There is no camera, so there is nothing to record. Connect one and "
                                             "open this window again.");
// Names of dynamic properties on the page that hold the last real choice in each sound list.
// on_audio_changed returns to it when the user picks the "more options" entry, which is no device.
constexpr char mic_memory[] = "pre_com_mic_dev";
constexpr char sound_memory[] = "pre_com_sound_dev";

/// The page whose callback the engine's camera has; only it may clear the callback.
record_webcam_frame* camera_user = nullptr;

// Selects without running the change handler, so the engine is not set again. An id that the list
// lacks leaves the selection as it was.
void select_data(QComboBox* list, const QString& data)
{
    const QSignalBlocker blocker(list);
    if (const int index = list->findData(data); index >= 0)
        list->setCurrentIndex(index);
}

} // namespace

record_webcam_frame::record_webcam_frame(QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::record_webcam_frame>())
{
    ui->setupUi(this);
    set_shadow_effect(ui->main_wgt);
    setWindowIcon(QIcon(":/image/logo.png"));
    setWindowTitle("Quelmo");
    set_movable(true);
    for (QComboBox* list : {ui->com_webcam, ui->com_resolution, ui->com_sound, ui->com_mic})
        device_lists::style_list(list, "#797979");
    m_preview = new webcam_display(false, ui->display);
    m_preview->set_draggable(false);
    m_preview->setGeometry(preview_geometry);
    // On a small screen the window is lower than its form, and the preview gives up the room.
    ui->display->installEventFilter(this);
    // Also sets the Start button for the first time, through offer_start.
    retranslate();

    connect(ui->btn_back, &QPushButton::clicked, this, &record_webcam_frame::on_back);
    connect(ui->btn_path, &QPushButton::clicked, this, &record_webcam_frame::choose_folder);
    connect(ui->btn_start, &QPushButton::clicked, this, &record_webcam_frame::start_record);
    // These handlers reach the engine directly, which is why code that fills or corrects a list
    // blocks its signals first.
    connect(ui->com_webcam, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &record_webcam_frame::on_webcam_changed);
    connect(ui->com_resolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { open_selected_camera(ui->com_webcam->currentData(camera_name_role).toString()); });
    connect(ui->com_mic, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_audio_changed(true, index); });
    connect(ui->com_sound, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_audio_changed(false, index); });
}

record_webcam_frame::~record_webcam_frame()
{
    // Another page may have registered its own callback since, or on_back may have given the
    // camera up already; closing it then would stop somebody else's picture.
    if (camera_user != this)
        return;
    camera_user = nullptr;
    obs_manage* engine = obs_manage::instance();
    // The callback holds a pointer to this page, so it goes first, while the preview still exists.
    engine->set_camera_frame_callback({});
    engine->close_camera();
}

void record_webcam_frame::set_idle()
{
    ui->lab_path->setText(
        cwgt_utils::elided_text(global_settings::instance()->record_path, ui->lab_path->font(), path_width));
    // The lists must be filled before the engine calls below, which read the current entries and
    // the enabled state.
    load_webcams();
    load_microphones();
    load_speakers();

    obs_manage* engine = obs_manage::instance();
    // Registered before the camera is opened, so that its first frames already find the preview.
    engine->set_camera_frame_callback(
        [this](uchar* rgba, int width, int height) { on_camera_frame(rgba, width, height); });
    camera_user = this;
    // A list without devices is disabled; the microphone's "none" entry has an empty id.
    if (ui->com_webcam->isEnabled())
        open_selected_camera(ui->com_webcam->currentData(camera_name_role).toString());
    if (ui->com_mic->isEnabled() && !ui->com_mic->currentData().toString().isEmpty()) {
        engine->set_microphone_device(ui->com_mic->currentData().toString(), true);
        engine->set_microphone_volume(full_volume, true);
    }
    // No test for an empty id is needed here: load_speakers has just left a device selected, since
    // "Without Sound" comes after the devices.
    if (ui->com_sound->isEnabled()) {
        engine->set_speaker_device(ui->com_sound->currentData().toString(), true);
        engine->set_speaker_volume(full_volume, true);
    }
}

void record_webcam_frame::bind_hotkeys(bool on)
{
    hotkey_mng::instance()->bind(on, this, &record_webcam_frame::on_hotkey);
}

void record_webcam_frame::raise_recording_window()
{
    // The QPointer turns null once the window is deleted, so a call without a recording window
    // does nothing.
    if (!m_recording_window)
        return;
    // A minimised window needs more than activation on X11.
    m_recording_window->showNormal();
    m_recording_window->raise();
    m_recording_window->activateWindow();
}

void record_webcam_frame::load_webcams()
{
    // Without the blockers, clearing and adding would run the change handlers and open the camera
    // during the fill. set_idle opens it once afterwards.
    const QSignalBlocker webcam_blocker(ui->com_webcam);
    const QSignalBlocker resolution_blocker(ui->com_resolution);
    ui->com_webcam->clear();
    ui->com_resolution->clear();
    for (const video_device_info& camera : enum_video_devices()) {
        ui->com_webcam->addItem(camera.name);
        const int index = ui->com_webcam->count() - 1;
        ui->com_webcam->setItemData(index, camera.name, camera_name_role);
        // The keys of the format map are size strings in text order, so they are sorted by number
        // before they are shown.
        ui->com_webcam->setItemData(index, QStringList(camera.formats.keys()), camera_sizes_role);
    }
    const bool any = ui->com_webcam->count() > 0;
    if (any) {
        const QStringList sizes = webcam_modes::sorted(ui->com_webcam->currentData(camera_sizes_role).toStringList());
        ui->com_resolution->addItems(sizes);
        select_default_resolution(sizes);
    } else {
        // The placeholder carries no role data. That the list is disabled is what marks the
        // missing camera, and has_camera reads exactly that.
        ui->com_webcam->addItem(tr(no_webcam));
        ui->com_resolution->addItem(tr(no_resolution));
    }
    ui->com_webcam->setEnabled(any);
    // Must follow setEnabled, because the button depends on the enabled state of the camera list.
    offer_start();
}

bool record_webcam_frame::has_camera() const
{
    return ui->com_webcam->isEnabled();
}

void record_webcam_frame::offer_start()
{
    ui->btn_start->setEnabled(has_camera());
    ui->btn_start->setToolTip(has_camera() ? QString() : tr(no_camera_to_record));
}

void record_webcam_frame::load_microphones()
{
    QComboBox* list = ui->com_mic;
    const QSignalBlocker blocker(list);
    list->clear();
    // Maps a device's name to its id. The map iterates in key order, so the position of a name in
    // keys() is also its row in the list; default_index relies on this, and nothing may be
    // inserted before the devices.
    const QMap<QString, QString> devices = device_lists::audio_devices(microphone_source_id);
    if (devices.isEmpty()) {
        list->addItem(tr(no_microphone));
        list->setEnabled(false);
        return;
    }
    for (auto device = devices.cbegin(); device != devices.cend(); ++device)
        list->addItem(device_lists::shown_name(device.key()), device.value());
    const int default_index = devices.keys().indexOf(device_lists::default_device);
    // The empty id stands for "no microphone" throughout this page: on_audio_changed, start_record
    // and write_device_config test for it.
    list->addItem(tr(no_microphone), QString(""));
    list->addItem(device_lists::translated(device_lists::more_options), device_lists::more_options);
    // Without a default device the first entry stays selected, as adding to an empty combo box
    // selects row 0.
    if (default_index >= 0) {
        list->setCurrentIndex(default_index);
        setProperty(mic_memory, list->currentData().toString());
    }
    list->setEnabled(true);
}

// Builds the list in the same order as load_microphones: devices, the entry with an empty id, then
// "more options". The row of the default device again depends on the devices coming first.
void record_webcam_frame::load_speakers()
{
    QComboBox* list = ui->com_sound;
    const QSignalBlocker blocker(list);
    list->clear();
    const QMap<QString, QString> devices = device_lists::audio_devices(speaker_source_id);
    if (devices.isEmpty()) {
        list->addItem(tr(no_speaker));
        list->setEnabled(false);
        return;
    }
    for (auto device = devices.cbegin(); device != devices.cend(); ++device)
        list->addItem(device_lists::shown_name(device.key()), device.value());
    const int default_index = devices.keys().indexOf(device_lists::default_device);
    list->addItem(tr(no_sound), QString(""));
    list->addItem(device_lists::translated(device_lists::more_options), device_lists::more_options);
    if (default_index >= 0) {
        list->setCurrentIndex(default_index);
        setProperty(sound_memory, list->currentData().toString());
    }
    list->setEnabled(true);
}

void record_webcam_frame::open_selected_camera(const QString& device_name)
{
    obs_manage* engine = obs_manage::instance();
    // The engine's camera is closed before each opening, so a change of size or device restarts it
    // with the new format.
    engine->close_camera();
    // The frame rate is not offered to the user; it comes with the format that format_at finds for
    // the size shown.
    const camera_format format = format_at(formats_of_camera(device_name), ui->com_resolution->currentText());
    engine->open_camera(device_name, format.resolution, format.fps);
}

void record_webcam_frame::select_default_resolution(const QStringList& resolutions)
{
    // Filling an empty box selects its first row, which is the narrowest size; this moves the
    // selection to the preferred one. A camera without sizes gives an empty string and changes
    // nothing.
    const QString chosen = webcam_modes::default_size(resolutions);
    if (!chosen.isEmpty())
        ui->com_resolution->setCurrentText(chosen);
}

void record_webcam_frame::on_webcam_changed(int index)
{
    const QStringList sizes = webcam_modes::sorted(ui->com_webcam->itemData(index, camera_sizes_role).toStringList());
    {
        // The blocker lives in its own scope: refilling the sizes must not open the camera for a
        // passing selection, and the single opening below uses the final size.
        const QSignalBlocker blocker(ui->com_resolution);
        ui->com_resolution->clear();
        ui->com_resolution->addItems(sizes);
        select_default_resolution(sizes);
    }
    open_selected_camera(ui->com_webcam->itemData(index, camera_name_role).toString());
}

void record_webcam_frame::on_audio_changed(bool mic, int index)
{
    QComboBox* list = mic ? ui->com_mic : ui->com_sound;
    const char* memory = mic ? mic_memory : sound_memory;
    const QString data = list->itemData(index).toString();
    // "More options" is a command and not a device, so the list goes back to the remembered id
    // before the dialog opens. Row 0 is set first and remains if that id is no longer listed.
    if (data == device_lists::more_options) {
        {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(0);
        }
        select_data(list, property(memory).toString());
        open_more_options();
        return;
    }

    setProperty(memory, data);
    obs_manage* engine = obs_manage::instance();
    // "None" differs by source: the microphone is removed from the engine, while system sound
    // stays attached and is turned down to 0.
    if (mic && data.isEmpty()) {
        engine->remove_microphone(true);
    } else if (mic) {
        engine->set_microphone_device(data, true);
        engine->set_microphone_volume(full_volume, true);
    } else if (data.isEmpty()) {
        engine->set_speaker_volume(0, true);
    } else {
        engine->set_speaker_device(data, true);
        engine->set_speaker_volume(full_volume, true);
    }
}

void record_webcam_frame::open_more_options()
{
    // The mask covers the page while the dialog is open. Both are deleted on the dialog's answer,
    // whether it was OK or Cancel, and deleteLater keeps the dialog alive until its own signal has
    // returned.
    auto* mask = new mask_wgt({objectName()}, ui->main_wgt);
    auto* dialog = new audio_advanced_options(window());
    connect(dialog, &audio_advanced_options::sig_clicked_ok, this, [this, dialog, mask](bool ok) {
        on_more_options_closed(ok, dialog);
        mask->deleteLater();
        dialog->deleteLater();
    });
    // on_audio_changed has put real choices back into the lists by now, so the id of the "more
    // options" entry is not passed on as a device.
    dialog->set_audio_devices(ui->com_mic->currentData().toString(), ui->com_sound->currentData().toString(),
                              full_volume, full_volume);
    dialog->show();
}

void record_webcam_frame::on_more_options_closed(bool ok, audio_advanced_options* dialog)
{
    if (!ok)
        return;
    QString mic_id;
    QString speaker_id;
    float mic_volume = 0;
    float speaker_volume = 0;
    dialog->get_audio_devices(&mic_id, &speaker_id, &mic_volume, &speaker_volume);
    // select_data blocks the handlers, so the remembered ids have to be set by hand beside it.
    select_data(ui->com_sound, speaker_id);
    setProperty(sound_memory, speaker_id);
    select_data(ui->com_mic, mic_id);
    setProperty(mic_memory, mic_id);
    // The dialog applied them unsaved; a later Cancel must come back to these.
    device_config* saved = device_config::instance();
    saved->mic_id = mic_id;
    saved->speaker_id = speaker_id;
    if (speaker_id.isEmpty())
        saved->speaker_volume = 0;
}

// Hands the choices on this page to the shared configuration. has_mic tells whether the system has
// a microphone, mic_on whether one is chosen: with one attached and "Without Microphone" selected,
// has_mic is true and mic_on false.
void record_webcam_frame::write_device_config()
{
    const obs_manage* engine = obs_manage::instance();
    device_config* config = device_config::instance();
    config->has_mic = engine->has_audio_devices(microphone_source_id);
    config->recording_mic_id = ui->com_mic->currentData().toString();
    config->mic_on = !config->recording_mic_id.isEmpty();
    // Also while off: the volume that switching it on in the control bar's pop-up gives.
    config->mic_volume = full_volume;
    config->has_speaker = engine->has_audio_devices(speaker_source_id);
    config->speaker_on = !ui->com_sound->currentData().toString().isEmpty();
    config->speaker_volume = full_volume;
}

bool record_webcam_frame::start_record()
{
    // Refuses before anything is hidden or changed, so a second press or hotkey during a recording
    // has no effect.
    if (global_settings::instance()->is_recording || record_gmain::instance()->check_task_conflict(ui->main_wgt))
        return false;

    record_plan plan;
    plan.mic_on = !ui->com_mic->currentData().toString().isEmpty();
    plan.speaker_on = !ui->com_sound->currentData().toString().isEmpty();
    plan.window = this;
    // Without a camera the recording would be a black picture.
    plan.check = [this] { return has_camera() ? QString() : tr(no_camera_to_record); };
    // The hotkeys are released together with the window; undo is the counterpart that shows the
    // window and binds them again. The written configuration is not rolled back.
    plan.hide_windows = [this] {
        bind_hotkeys(false);
        hide();
        write_device_config();
    };
    // Copies the size text when the plan is made. "1280x720" splits into 1280 and 720 for
    // reset_video, where 0 means success; an empty text yields a single part and skips the reset.
    plan.prepare = [resolution = ui->com_resolution->currentText()] {
        const QStringList sides = resolution.split('x');
        if (sides.size() != 2)
            return true; // a camera that tells no sizes: the picture stays as it is
        return obs_manage::instance()->reset_video(sides[0].toInt(), sides[1].toInt(), default_canvas_width,
                                                   default_canvas_height) == 0;
    };
    plan.undo = [this] {
        platform::show_restored(this);
        bind_hotkeys(true);
    };
    const QString path = start_recording(plan);
    // An empty path means that no recording has started, so no floating window is made.
    if (path.isEmpty())
        return false;

    if (m_recording_window)
        m_recording_window->deleteLater();
    auto* window = new recording_webcam;
    window->set_record_file(path);
    m_recording_window = window;
    m_frame_receiver = window;
    connect(window, &QObject::destroyed, this, [this] { m_frame_receiver = nullptr; });
    window->show_recording(work_area_of(plan));
    return true;
}

void record_webcam_frame::on_camera_frame(uchar* rgba, int width, int height)
{
    // The preview is fed during a recording too, though the page is hidden then.
    m_preview->on_frame(rgba, width, height);
    if (recording_webcam* window = m_frame_receiver)
        window->show_frame(rgba, width, height);
}

void record_webcam_frame::on_back()
{
    obs_manage* engine = obs_manage::instance();
    // The callback is cleared before the camera closes, and giving up camera_user keeps the
    // destructor from touching a camera that the next page may have opened by then.
    engine->set_camera_frame_callback({});
    camera_user = nullptr;
    engine->close_camera();
    engine->remove_microphone(true);
    engine->set_speaker_volume(0, true);
    record_gmain::instance()->change_frame(frame_home);
}

void record_webcam_frame::choose_folder()
{
    global_settings* settings = global_settings::instance();
    const QString folder = folder_chooser::choose(nullptr, settings->record_path);
    // An empty result leaves both the label and the saved folder unchanged.
    if (folder.isEmpty())
        return;
    // The label may show a shortened path; the settings keep the full one.
    ui->lab_path->setText(cwgt_utils::elided_text(folder, ui->lab_path->font(), path_width));
    settings->record_path = folder;
    settings->save();
}

void record_webcam_frame::on_hotkey(const QString& action)
{
    if (action == hotkey_action::start_or_stop) {
        // From this page the shared start-or-stop key can only start: start_record returns at once
        // while a recording runs.
        start_record();
    } else if (action == hotkey_action::screenshot)
        record_gmain::instance()->take_screenshot(this);
}

void record_webcam_frame::closeEvent(QCloseEvent* event)
{
    // A window manager's close is the back button.
    event->ignore();
    // During a recording the close request is dropped altogether, since on_back would close the
    // camera being recorded.
    if (!global_settings::instance()->is_recording)
        on_back();
}

bool record_webcam_frame::eventFilter(QObject* watched, QEvent* event)
{
    // The preview is placed by hand and not by a layout, so it has to be resized with its
    // container. The event is passed on, not consumed.
    if (watched == ui->display && event->type() == QEvent::Resize)
        m_preview->setGeometry(ui->display->rect());
    return base_wgt::eventFilter(watched, event);
}

void record_webcam_frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    base_wgt::changeEvent(event);
}

void record_webcam_frame::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi can put the form's own title back, so the title is set again after it.
    setWindowTitle("Quelmo");
    ui->btn_path->setToolTips(tr("Change File Location"));
    offer_start();
}
