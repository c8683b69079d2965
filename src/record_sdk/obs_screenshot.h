#pragma once

#include "record_sdk/obs_core.h"

#include <obs.hpp>

#include <QImage>
#include <QObject>

#include <functional>

/// Takes one picture of a source over a few ticks of the graphics thread, hands it to `done` on the GUI thread and
/// deletes itself. The picture is null when none could be taken. The parent must not outlive libobs.
class obs_screenshot : public QObject
{
    Q_OBJECT

public:
    using receiver = std::function<void(const QImage& picture)>;

    /// Without a source, the picture is the main output's.
    obs_screenshot(obs_source_t* source, receiver done, QObject* parent);
    /// What the screen source shows of a monitor (its number as the source counts), without the pointer: read by a
    /// source of the picture's own, so that the scene and a recording are not touched.
    static obs_screenshot* of_monitor(int monitor, receiver done, QObject* parent);
    ~obs_screenshot() override;

private:
    enum class stage { wait, render, download, copy, finished };

    static void on_tick(void* self, float seconds);
    stage advance();
    bool render();
    void copy_pixels();
    void hand_over();

    const canvas_hold m_canvas; ///< first, so that the scene has its size before the first tick
    const receiver m_done;
    gs_texrender_t* m_texrender = nullptr; ///< these two can only be destroyed inside the graphics context
    gs_stagesurf_t* m_stagesurf = nullptr;
    OBSWeakSourceAutoRelease m_weak_source;
    OBSSourceAutoRelease m_own_source; ///< shown for as long as the picture is being taken
    int m_ticks_to_wait = 0;           ///< for a source of its own to read its first picture
    QImage m_image;
    uint32_t m_cx = 0;
    uint32_t m_cy = 0;
    stage m_stage = stage::render;
};

/// Saves a picture of the recording to `path`, enters it into the library and shows its thumbnail.
void save_screenshot(const QImage& picture, const QString& path);
