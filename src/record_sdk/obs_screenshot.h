#pragma once

#include "record_sdk/obs_core.h"

#include <obs.hpp>

#include <QImage>
#include <QObject>

/// Takes one picture of a source over three ticks of the graphics thread, saves it, enters it into the library,
/// shows its thumbnail and deletes itself. The parent must not outlive libobs.
class obs_screenshot : public QObject
{
    Q_OBJECT

public:
    /// Without a source, the picture is the main output's.
    obs_screenshot(obs_source_t* source, const QString& path, QObject* parent);
    ~obs_screenshot() override;

private:
    enum class stage { render, download, copy, finished };

    static void on_tick(void* self, float seconds);
    stage advance();
    bool render();
    void copy_pixels();
    void Save();

    const canvas_hold m_canvas; ///< first, so that the scene has its size before the first tick
    const QString m_path;
    gs_texrender_t* m_texrender = nullptr; ///< these two can only be destroyed inside the graphics context
    gs_stagesurf_t* m_stagesurf = nullptr;
    OBSWeakSourceAutoRelease m_weak_source;
    QImage m_image;
    uint32_t m_cx = 0;
    uint32_t m_cy = 0;
    stage m_stage = stage::render;
};
