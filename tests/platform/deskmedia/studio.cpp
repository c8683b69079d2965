#include "tests/platform/deskmedia/studio.h"

#include "platform/base/folders.h"
#include "platform/deskmedia/libobs_host.h"
#include "tests/support/sync_marks.h"

#include <graphics/vec4.h>

#include <QJsonDocument>

#include <cstdio>
#include <mutex>

namespace support {
namespace {

QJsonObject with_path(QJsonObject settings, const QString& path)
{
    settings[deskmedia::key::url] = path;
    return settings;
}

std::mutex log_mutex;
QStringList log; ///< Guarded by the mutex.

void log_problems(int level, const char* format, va_list arguments, void*)
{
    const QString line = QString::vasprintf(format, arguments);
    if (level <= LOG_WARNING)
        qWarning("%s", qUtf8Printable(line));
    const std::lock_guard lock(log_mutex);
    log.append(line);
}

} // namespace

OBSDataAutoRelease obs_settings(const QJsonObject& values)
{
    return obs_data_create_from_json(QJsonDocument(values).toJson().constData());
}

QStringList logged_lines()
{
    const std::lock_guard lock(log_mutex);
    return log;
}

QMap<QString, QString> listed(const char* type, const char* property)
{
    QMap<QString, QString> items;
    obs_properties_t* properties = obs_get_source_properties(type);
    obs_property_t* list = obs_properties_get(properties, property);
    for (size_t i = 0; i < obs_property_list_item_count(list); ++i)
        items.insert(obs_property_list_item_name(list, i), obs_property_list_item_string(list, i));
    obs_properties_destroy(properties);
    return items;
}

recorder::recorder(const QString& file, QJsonObject settings)
    : path(file)
    , output(obs_output_create(deskmedia::id::file_output, "test", obs_settings(with_path(settings, file)), nullptr))
{
    const auto note_code = [](void* self, calldata_t* data) {
        static_cast<recorder*>(self)->m_code = int(calldata_int(data, "code"));
    };
    signal_handler_connect(obs_output_get_signal_handler(output), "stop", note_code, this);
}

int recorder::wait_for_end()
{
    EXPECT_TRUE(wait_until([this] { return m_code != running && !obs_output_active(output); }, 60000));
    return m_code;
}

media recorder::finish(const frame_visitor& visit)
{
    obs_output_stop(output);
    EXPECT_EQ(wait_for_end(), OBS_OUTPUT_SUCCESS);
    return read_media(path, visit);
}

int studio::reset_video(uint32_t fps)
{
    obs_video_info video = {};
    video.graphics_module = deskmedia::graphics_module;
    video.fps_num = fps;
    video.fps_den = 1;
    video.base_width = video.output_width = canvas.width();
    video.base_height = video.output_height = canvas.height();
    video.output_format = VIDEO_FORMAT_I420;
    video.gpu_conversion = true;
    video.colorspace = VIDEO_CS_709;
    video.range = VIDEO_RANGE_PARTIAL;
    return obs_reset_video(&video);
}

void studio::SetUpTestSuite()
{
    base_set_log_handler(log_problems, nullptr);
    ASSERT_TRUE(deskmedia::start_libobs());
    ASSERT_EQ(reset_video(30), OBS_VIDEO_SUCCESS);
    ASSERT_TRUE(deskmedia::reset_audio(48000));
    ASSERT_TRUE(deskmedia::load_modules(platform::program_folder().toStdString()));
}

void studio::TearDownTestSuite()
{
    deskmedia::shut_down_libobs();
}

void studio::SetUp()
{
    scene = obs_scene_create_private("scene");
    obs_set_output_source(0, obs_scene_get_source(scene));
}

void studio::TearDown()
{
    obs_set_output_source(0, nullptr);
    scene = nullptr;
    obs_wait_for_destroy_queue();
}

obs_source_t* studio::add(const char* type, const QJsonObject& settings)
{
    const OBSSourceAutoRelease source = obs_source_create_private(type, type, obs_settings(settings));
    obs_scene_add(scene, source);
    return source;
}

QImage studio::snapshot()
{
    return drawn([] { obs_render_main_texture(); });
}

QImage studio::scene_picture()
{
    return drawn([this] { obs_source_video_render(obs_scene_get_source(scene)); });
}

QImage studio::drawn(const std::function<void()>& draw)
{
    obs_enter_graphics();
    gs_texrender_t* renderer = gs_texrender_create(GS_RGBA, GS_ZS_NONE);
    gs_stagesurf_t* surface = gs_stagesurface_create(canvas.width(), canvas.height(), GS_RGBA);
    gs_texrender_begin(renderer, canvas.width(), canvas.height());
    const vec4 black = {};
    gs_clear(GS_CLEAR_COLOR, &black, 0, 0);
    gs_ortho(0, canvas.width(), 0, canvas.height(), -1, 1);
    draw();
    gs_texrender_end(renderer);
    gs_stage_texture(surface, gs_texrender_get_texture(renderer));

    QImage image;
    uint8_t* pixels = nullptr;
    uint32_t stride = 0;
    if (gs_stagesurface_map(surface, &pixels, &stride)) {
        image = QImage(pixels, canvas.width(), canvas.height(), int(stride), QImage::Format_RGBX8888).copy();
        gs_stagesurface_unmap(surface);
    }
    gs_stagesurface_destroy(surface);
    gs_texrender_destroy(renderer);
    obs_leave_graphics();
    return image;
}

testing::AssertionResult studio::shows(QPoint point, QColor colour)
{
    QColor seen;
    if (wait_until([&] { return similar(seen = scene_picture().pixelColor(point), colour, 2); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << seen.name().toStdString();
}

media flash_and_beep_across_pauses(recorder& file, const std::function<void(QColor)>& paint, int pauses, int step_ms)
{
    const auto flash_and_beep = [&](int times) {
        while (times--) {
            beep([&] { paint(Qt::white); });
            paint(Qt::blue);
        }
    };
    flash_and_beep(3);
    for (int i = 0; i < pauses; ++i) {
        deskmedia::set_paused(file.output, i % 2 == 0);
        run_events_for(i * step_ms);
    }
    deskmedia::set_paused(file.output, true);
    flash_and_beep(1);
    deskmedia::set_paused(file.output, false);
    flash_and_beep(3);

    std::vector<double> flashes;
    bool was_white = false;
    media recording = file.finish([&](const QImage& frame, double seconds) {
        const bool is_white = similar(frame.pixelColor(100, 100), Qt::white);
        if (!std::exchange(was_white, is_white) && is_white)
            flashes.push_back(seconds);
    });
    const std::vector<double> beeps = beep_times(recording);
    EXPECT_EQ(flashes.size(), 6U) << testing::PrintToString(flashes) << " against " << testing::PrintToString(beeps);
    EXPECT_EQ(beeps.size(), 6U);
    if (flashes.size() != 6 || beeps.size() != 6)
        return recording;
    // The median forgives the one flash that a busy machine paints late.
    for (const size_t first : {0, 3}) {
        std::vector<double> offsets;
        for (size_t i = first; i < first + 3; ++i)
            offsets.push_back(flashes[i] - beeps[i]);
        EXPECT_NEAR(median(offsets), 0, 0.06) << testing::PrintToString(offsets);
    }
    return recording;
}

} // namespace support
