#include "utils/global_settings.h"

#include "utils/cwgt_utils.h"
#include "utils/file_utils.h"
#include "utils/glog_wrapper.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"
#include "utils/video_quality.h"

#include <QJsonDocument>

namespace {

constexpr char user_id[] = "admin";
constexpr char hotkeys_key[] = "hotkeys";

using settings = global_settings;

/// When a stored text gives way to the default.
enum class use_default { if_empty, if_absent, never };

struct text_field {
    const char* key;
    QString settings::*member;
    const char* default_value;
    use_default rule;
};

struct flag_field {
    const char* key;
    bool settings::*member;
    bool default_value;
    bool if_absent;
};

struct number_field {
    const char* key;
    int settings::*member;
    int default_value;
};

// Four fields have rules of their own and are in no table: record_path, video_format, mouse_area_size and
// first_download_video.
constexpr text_field text_fields[] = {
    {"video_quality", &settings::video_quality, "1080P", use_default::if_empty},
    {"video_fps", &settings::video_fps, "24fps", use_default::if_empty},
    {"audio_format", &settings::audio_format, "MP3", use_default::if_empty},
    {"audio_bitrate", &settings::audio_bitrate, "128K", use_default::if_empty},
    {"audi_sample_rate", &settings::audi_sample_rate, "48000", use_default::if_empty},
    {"screenshot_format", &settings::screenshot_format, "PNG", use_default::if_empty},
    {"mouse_area_color", &settings::mouse_area_color, settings::default_area_color, use_default::if_absent},
    {"mouse_click_left_animation_color", &settings::mouse_click_left_animation_color,
     settings::default_left_click_color, use_default::if_absent},
    {"mouse_click_right_animation_color", &settings::mouse_click_right_animation_color,
     settings::default_right_click_color, use_default::if_absent},
};

constexpr text_field hotkey_fields[] = {
    {"hotkey_start_or_stop_record", &settings::hotkey_start_or_stop_record, "F7", use_default::never},
    {"hotkey_pause", &settings::hotkey_pause_record, "F8", use_default::never},
    {"hotkey_screenshot", &settings::hotkey_screenshot, "Ctrl+Q", use_default::if_empty},
    {"hotkey_webcam", &settings::hotkey_webcam, "F3", use_default::if_empty},
    {"hotkey_draw", &settings::hotkey_drawing, "F4", use_default::if_empty},
    {"hotkey_spotlight", &settings::hotkey_spotlight, "F9", use_default::if_empty},
};

constexpr flag_field flag_fields[] = {
    {"screenshot_is_hide", &settings::screenshot_is_hide, true, false},
    {"record_end_open_view", &settings::record_end_open_view, true, false},
    {"record_is_beep", &settings::record_is_beep, false, false},
    {"record_is_taskbar", &settings::record_is_taskbar, false, false},
    {"record_is_desk_icon", &settings::record_is_desk_icon, false, false},
    {"mouse_is_show", &settings::mouse_is_show, true, false},
    {"mouse_is_show_area", &settings::mouse_is_show_area, false, false},
    {"mouse_click_animation", &settings::mouse_click_animation, false, false},
    {"capture_keyword", &settings::capture_keyword, false, false},
    {"os_open_is_runnig", &settings::os_open_is_runnig, false, false},
    {"is_close_tip", &settings::is_close_tip, true, false},
    {"record_is_cutdown", &settings::record_is_cutdown, true, true},
    {"is_open_agc", &settings::is_open_agc, false, false},
    {"is_open_ans", &settings::is_open_ans, false, false},
    {"is_hwrdware", &settings::is_hwrdware, false, false},
    {"capture_tool_messagebox", &settings::capture_tool_messagebox, true, true},
};

constexpr number_field number_fields[] = {
    {"language", &settings::language, language_english},
    {"click_close_state", &settings::click_close_state, close_action_ask},
    {"record_cutdown_time", &settings::record_cutdown_time, settings::default_cutdown_time},
};

QString read_text(const QJsonObject& object, const text_field& field)
{
    const QString text = object.value(field.key).toString();
    const bool missing = (field.rule == use_default::if_empty && text.isEmpty()) ||
                         (field.rule == use_default::if_absent && !object.contains(field.key));
    return missing ? field.default_value : text;
}

bool read_flag(const QJsonObject& object, const char* key, bool if_absent)
{
    return object.contains(key) ? object.value(key).toBool() : if_absent;
}

int read_number(const QJsonObject& object, const char* key, int if_absent)
{
    return object.contains(key) ? object.value(key).toInt() : if_absent;
}

/// Whether a stored text is a JSON object, as the settings are.
bool is_settings_text(const QString& text)
{
    QJsonParseError error{};
    return QJsonDocument::fromJson(text.toUtf8(), &error).isObject() && error.error == QJsonParseError::NoError;
}

QJsonObject to_json(const settings& record)
{
    QJsonObject hotkeys;
    for (const text_field& field : hotkey_fields)
        hotkeys.insert(field.key, record.*field.member);

    QJsonObject object{
        {"record_path", record.record_path},
        {"video_format", record.video_format},
        {"mouse_area_size", record.mouse_area_size},
        {"first_download_video", record.first_download_video},
        {hotkeys_key, hotkeys},
    };
    for (const text_field& field : text_fields)
        object.insert(field.key, record.*field.member);
    for (const flag_field& field : flag_fields)
        object.insert(field.key, record.*field.member);
    for (const number_field& field : number_fields)
        object.insert(field.key, record.*field.member);
    return object;
}

} // namespace

global_settings::global_settings() : record_path(file_utils::get_default_record_path()) {}

global_settings* global_settings::instance()
{
    static global_settings record;
    return &record;
}

void global_settings::load()
{
    record_db* database = record_db::instance();
    const std::optional<QString> setting = database->get_setting(user_id);
    const std::optional<QString> timer_task = setting ? database->get_timer_task(user_id) : std::nullopt;
    if (!setting || !timer_task) {
        LOG(WARNING) << "the stored settings cannot be read";
        if (m_source == source::unloaded) {
            m_source = source::stand_in;
            assign_defaults();
            assign_auto_stop_defaults();
        }
        return;
    }

    m_source = source::stored;
    if (readable(*setting, "setting"))
        from_json(*setting);
    else
        reset();

    if (readable(*timer_task, "timer_task")) {
        auto_stop_from_json(*timer_task);
    } else {
        assign_auto_stop_defaults();
        save_auto_stop();
    }
}

bool global_settings::readable(const QString& text, const QString& name) const
{
    if (is_settings_text(text))
        return true;
    // Text that cannot be read counts as none: the rules for absent keys would give worse than the defaults.
    if (!text.isEmpty()) {
        const QString kept = record_db::instance()->keep_unreadable_text(name, text);
        LOG(WARNING) << "the stored " << name << " text cannot be read and gives way to the defaults; it is kept in "
                     << (kept.isEmpty() ? QString("no file: it could not be written") : kept);
    }
    return false;
}

void global_settings::from_json(const QString& json)
{
    const QJsonObject object = json_object_from_string(json);
    const QJsonObject hotkeys = object.value(hotkeys_key).toObject();
    for (const text_field& field : text_fields)
        this->*field.member = read_text(object, field);
    for (const text_field& field : hotkey_fields)
        this->*field.member = read_text(hotkeys, field);
    for (const flag_field& field : flag_fields)
        this->*field.member = read_flag(object, field.key, field.if_absent);
    for (const number_field& field : number_fields)
        this->*field.member = read_number(object, field.key, field.default_value);

    record_path = object.value("record_path").toString();
    if (record_path.isEmpty())
        record_path = file_utils::get_default_record_path();
    if (const QString format = object.value("video_format").toString(); !format.isEmpty())
        video_format = format;
    mouse_area_size = read_number(object, "mouse_area_size", mouse_area_size);
    first_download_video = read_flag(object, "first_download_video", true);

    if (is_legacy_quality(video_quality))
        video_quality = best_quality_for_screen(cwgt_utils::get_screen_rect(true).size());
}

void global_settings::auto_stop_from_json(const QString& json)
{
    const QJsonObject object = json_object_from_string(json);
    is_auto_stop = object.value("is_auto_stop").toBool();
    record_duration = object.value("record_duration").toInt();
    record_is_one_time = object.value("record_is_one_time").toBool();
    record_size = read_number(object, "record_size", default_record_size);
    record_time_condition = object.value("record_time_condition").toBool();
    record_end_dothing = object.value("record_end_dothing").toInt();
}

void global_settings::reset()
{
    assign_defaults();
    save();
}

void global_settings::assign_defaults()
{
    for (const text_field& field : text_fields)
        this->*field.member = field.default_value;
    for (const text_field& field : hotkey_fields)
        this->*field.member = field.default_value;
    for (const flag_field& field : flag_fields)
        this->*field.member = field.default_value;
    for (const number_field& field : number_fields)
        this->*field.member = field.default_value;

    record_path = file_utils::get_default_record_path();
    video_format = "MP4";
    mouse_area_size = default_area_size;
}

void global_settings::assign_auto_stop_defaults()
{
    is_auto_stop = false;
    record_duration = default_record_duration;
    record_is_one_time = true;
    record_size = default_record_size;
    record_time_condition = true;
    record_end_dothing = end_action_nothing;
}

void global_settings::save()
{
    if (m_source == source::stand_in)
        return;

    record_db::instance()->store_setting(user_id, json_object_to_string(to_json(*this)));
}

void global_settings::save_auto_stop()
{
    if (m_source == source::stand_in)
        return;

    const QJsonObject object{
        {"is_auto_stop", is_auto_stop},
        {"record_duration", record_duration},
        {"record_is_one_time", record_is_one_time},
        {"record_size", record_size},
        {"record_time_condition", record_time_condition},
        {"record_end_dothing", record_end_dothing},
    };
    record_db::instance()->update_timer_task(user_id, json_object_to_string(object));
}
