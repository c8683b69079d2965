#include "utils/global_settings.h"

#include "utils/cwgt_utils.h"
#include "utils/file_utils.h"
#include "utils/glog_wrapper.h"
#include "utils/json_utils.h"
#include "utils/offered_settings.h"
#include "utils/record_db.h"
#include "utils/video_quality.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr char user_id[] = "admin";
constexpr char hotkeys_key[] = "hotkeys";

using settings = global_settings;

struct text_field {
    const char* key;
    QString settings::*member;
    const char* default_value;
    bool empty_taken; ///< whether an empty text is a value of its own, rather than a missing one
    /// What the program offers for it, given the fields read before it; any text when there is no list.
    QStringList (*offered)(const settings&) = nullptr;
    /// Whether a text that is not empty can be its value; any text when there is no test.
    bool (*valid)(const QString&) = nullptr;
};

struct flag_field {
    const char* key;
    bool settings::*member;
    bool default_value;
};

struct number_field {
    const char* key;
    int settings::*member;
    int default_value;
    bool (*offered)(int);
};

// Two fields have rules of their own and are in no table: record_path, whose default is found on the disk, and
// first_download_video, which a reset keeps.
constexpr text_field text_fields[] = {
    {"video_format", &settings::video_format, "MP4", false, [](const settings&) { return offered::video_formats(); }},
    // A quality that earlier versions stored is taken, to become the best for the screen.
    {"video_quality", &settings::video_quality, "1080P", false,
     [](const settings&) { return offered::video_qualities() + legacy_quality_names(); }},
    {"video_fps", &settings::video_fps, "24fps", false, [](const settings&) { return offered::frame_rates(); }},
    {"audio_format", &settings::audio_format, "MP3", false, [](const settings&) { return offered::audio_formats(); }},
    {"audio_bitrate", &settings::audio_bitrate, "128K", false,
     [](const settings&) { return offered::audio_bitrates(); }},
    {"audi_sample_rate", &settings::audi_sample_rate, "48000", false,
     [](const settings& record) { return offered::sample_rates(record.audio_format); }},
    {"screenshot_format", &settings::screenshot_format, "PNG", false,
     [](const settings&) { return offered::screenshot_formats(); }},
    {"mouse_area_color", &settings::mouse_area_color, settings::default_area_color, false, nullptr, offered::is_color},
    {"mouse_click_left_animation_color", &settings::mouse_click_left_animation_color,
     settings::default_left_click_color, false, nullptr, offered::is_color},
    {"mouse_click_right_animation_color", &settings::mouse_click_right_animation_color,
     settings::default_right_click_color, false, nullptr, offered::is_color},
};

// Without a start key no hot key starts a recording; no pause key is a choice that leaves the pause button.
constexpr text_field hotkey_fields[] = {
    {"hotkey_start_or_stop_record", &settings::hotkey_start_or_stop_record, "F7", false, nullptr,
     offered::is_hotkey_text},
    {"hotkey_pause", &settings::hotkey_pause_record, "F8", true, nullptr, offered::is_hotkey_text},
    {"hotkey_screenshot", &settings::hotkey_screenshot, "Ctrl+Q", false, nullptr, offered::is_hotkey_text},
    {"hotkey_webcam", &settings::hotkey_webcam, "F3", false, nullptr, offered::is_hotkey_text},
    {"hotkey_draw", &settings::hotkey_drawing, "F4", false, nullptr, offered::is_hotkey_text},
    {"hotkey_spotlight", &settings::hotkey_spotlight, "F9", false, nullptr, offered::is_hotkey_text},
};

constexpr flag_field flag_fields[] = {
    {"screenshot_is_hide", &settings::screenshot_is_hide, true},
    {"record_end_open_view", &settings::record_end_open_view, true},
    {"record_is_beep", &settings::record_is_beep, false},
    {"record_is_taskbar", &settings::record_is_taskbar, false},
    {"record_is_desk_icon", &settings::record_is_desk_icon, false},
    {"mouse_is_show", &settings::mouse_is_show, true},
    {"mouse_is_show_area", &settings::mouse_is_show_area, false},
    {"mouse_click_animation", &settings::mouse_click_animation, false},
    {"capture_keyword", &settings::capture_keyword, false},
    {"os_open_is_runnig", &settings::os_open_is_runnig, false},
    {"is_close_tip", &settings::is_close_tip, true},
    {"record_is_cutdown", &settings::record_is_cutdown, true},
    {"is_open_agc", &settings::is_open_agc, false},
    {"is_open_ans", &settings::is_open_ans, false},
    {"is_hwrdware", &settings::is_hwrdware, false},
    {"capture_tool_messagebox", &settings::capture_tool_messagebox, true},
};

constexpr number_field number_fields[] = {
    {"language", &settings::language, language_english, offered::is_language},
    {"click_close_state", &settings::click_close_state, close_action_ask,
     [](int action) { return action >= close_action_ask && action <= close_action_exit; }},
    {"record_cutdown_time", &settings::record_cutdown_time, settings::default_cutdown_time,
     [](int seconds) { return seconds >= offered::shortest_countdown && seconds <= offered::longest_countdown; }},
    {"mouse_area_size", &settings::mouse_area_size, settings::default_area_size,
     [](int size) { return size >= offered::smallest_area_size && size <= offered::largest_area_size; }},
};

/// The values of one stored object. A value that is missing, of another type or not to be taken answers none, and
/// its key is noted, so that it takes its own default and the others keep what was stored.
class stored_values
{
public:
    stored_values(QJsonObject object, QStringList& replaced, QString prefix = {})
        : m_object(std::move(object))
        , m_replaced(replaced)
        , m_prefix(std::move(prefix))
    {
    }

    std::optional<QString> text(const char* key, bool empty_taken)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isString() && (empty_taken || !value.toString().isEmpty()))
            return value.toString();
        return replaced(key);
    }

    std::optional<bool> flag(const char* key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isBool())
            return value.toBool();
        return replaced(key);
    }

    /// A whole number from `least` to `most`.
    std::optional<int> number(const char* key, int least = std::numeric_limits<int>::min(),
                              int most = std::numeric_limits<int>::max())
    {
        const QJsonValue value = m_object.value(key);
        const double number = value.toDouble();
        if (value.isDouble() && std::trunc(number) == number && number >= least && number <= most)
            return static_cast<int>(number);
        return replaced(key);
    }

    /// Fields are read in the order of their tables, so that a list of offered values can depend on those before.
    void read(settings& record, const text_field& field)
    {
        std::optional<QString> value = text(field.key, field.empty_taken);
        if (value && field.offered) {
            value = offered::spelled_as_offered(*value, field.offered(record));
            if (!value)
                replaced(field.key);
        }
        if (value && !value->isEmpty() && field.valid && !field.valid(*value))
            value = replaced(field.key);
        record.*field.member = value.value_or(field.default_value);
    }
    void read(settings& record, const flag_field& field)
    {
        record.*field.member = flag(field.key).value_or(field.default_value);
    }
    void read(settings& record, const number_field& field)
    {
        std::optional<int> value = number(field.key);
        if (value && !field.offered(*value)) {
            replaced(field.key);
            value.reset();
        }
        record.*field.member = value.value_or(field.default_value);
    }

    /// Notes a value that was read but cannot stay.
    void reject(const char* key) { replaced(key); }

private:
    std::nullopt_t replaced(const char* key)
    {
        m_replaced.append(m_prefix + key);
        return std::nullopt;
    }

    QJsonObject m_object;
    QStringList& m_replaced;
    QString m_prefix;
};

/// One key cannot serve two actions. Of two that share one, the action whose default it is not takes its own
/// default, the later one where it is neither's. No action that has its default gives it up, and the defaults differ,
/// so every key ends with one action.
void give_shared_hotkeys_their_defaults(settings& record, stored_values& hotkeys)
{
    const auto key_of = [&record](const text_field& field) { return QString(record.*field.member).remove(' '); };
    for (bool changed = true; changed;) {
        changed = false;
        for (const text_field& later : hotkey_fields) {
            for (const text_field* earlier = hotkey_fields; earlier != &later && !changed; ++earlier) {
                if (key_of(later).isEmpty() || key_of(*earlier) != key_of(later))
                    continue;
                const text_field& yields = key_of(later) == later.default_value ? *earlier : later;
                record.*yields.member = yields.default_value;
                hotkeys.reject(yields.key);
                changed = true;
            }
        }
    }
}

/// The replaced keys with what was stored under them, for the log: `video_fps "-30fps"`, `language (missing)`.
QString describe_replaced(const QString& text, const QStringList& keys)
{
    const QJsonObject object = json_object_from_string(text);
    QStringList described;
    for (const QString& key : keys) {
        const QStringList path = key.split('/');
        QJsonValue value = object.value(path.first());
        if (path.size() > 1)
            value = value.toObject().value(path.last());
        const QString shown =
            value.isUndefined() ? QString("(missing)")
            : value.isString()
                ? '"' + value.toString() + '"'
                : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
        described.append(key + ' ' + shown);
    }
    return described.join(", ");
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
    // Changes that wait for the file are newer than what it holds.
    if (m_source == source::stored && database->has_waiting_writes())
        return;
    // Once loaded, what is in memory is as new as the file: a file that is held is not waited for.
    const bool wait = m_source == source::unloaded;
    const std::optional<QString> setting = database->get_setting(user_id, wait);
    const std::optional<QString> timer_task = setting ? database->get_timer_task(user_id, wait) : std::nullopt;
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
    if (take_stored("setting", *setting, from_json(*setting)))
        save();
    if (take_stored("timer_task", *timer_task, auto_stop_from_json(*timer_task)))
        save_auto_stop();
}

bool global_settings::take_stored(const QString& name, const QString& text, const QStringList& replaced) const
{
    if (text.isEmpty())
        return true;
    const bool readable = is_settings_text(text);
    if (readable && replaced.isEmpty())
        return false;

    // The defaults are stored in its place, so a person who wrote it by hand finds it beside the record.
    const QString kept = record_db::instance()->keep_unreadable_text(name, text);
    const QString where = kept.isEmpty() ? QString("no file: it could not be written") : kept;
    if (readable) {
        LOG(WARNING) << "the stored " << name << " text has no usable " << describe_replaced(text, replaced)
                     << "; they take their defaults, and the text is kept in " << where;
    } else {
        LOG(WARNING) << "the stored " << name << " text cannot be read and gives way to the defaults; it is kept in "
                     << where;
    }
    return true;
}

QStringList global_settings::from_json(const QString& json)
{
    // Text that cannot be read counts as an empty object: every value takes its default.
    const QJsonObject object = json_object_from_string(json);
    QStringList replaced;
    stored_values values(object, replaced);
    stored_values hotkeys(object.value(hotkeys_key).toObject(), replaced, QString(hotkeys_key) + '/');
    for (const text_field& field : text_fields)
        values.read(*this, field);
    for (const text_field& field : hotkey_fields)
        hotkeys.read(*this, field);
    give_shared_hotkeys_their_defaults(*this, hotkeys);
    for (const flag_field& field : flag_fields)
        values.read(*this, field);
    for (const number_field& field : number_fields)
        values.read(*this, field);

    const std::optional<QString> path = values.text("record_path", false);
    record_path = path ? *path : file_utils::get_default_record_path();
    first_download_video = values.flag("first_download_video").value_or(true);

    if (is_legacy_quality(video_quality))
        video_quality = best_quality_for_screen(cwgt_utils::get_screen_rect(true).size());
    return replaced;
}

QStringList global_settings::auto_stop_from_json(const QString& json)
{
    QStringList replaced;
    stored_values values(json_object_from_string(json), replaced);
    is_auto_stop = values.flag("is_auto_stop").value_or(false);
    // A limit of nothing would end every recording as soon as it has begun.
    record_duration = values.number("record_duration", 1).value_or(default_record_duration);
    record_size = values.number("record_size", 1).value_or(default_record_size);
    record_time_condition = values.flag("record_time_condition").value_or(true);
    record_is_one_time = values.flag("record_is_one_time").value_or(true);
    record_end_dothing =
        values.number("record_end_dothing", end_action_nothing, end_action_sleep).value_or(end_action_nothing);
    return replaced;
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
}

void global_settings::assign_auto_stop_defaults()
{
    // The defaults are what a text without values gives.
    auto_stop_from_json({});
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
