#pragma once

#include <QWidget>

#include <atomic>

class canvas_preview;
using obs_scene_t = struct obs_scene;

/// The one widget that shows the engine's canvas live, letterboxed into its preview, with the editing overlay of the
/// selected items on top. The preview reads the fit (scale and offsets) for its conversions.
class obs_display_widget : public QWidget
{
    Q_OBJECT

public:
    /// Made with `parent` at the first call; later calls ignore the argument while that widget lives.
    static obs_display_widget* instance(QWidget* parent = nullptr);

    /// Item editing on the preview, and the overlay that shows it.
    void set_editing(bool enabled);
    /// Fits the engine's present canvas into the preview.
    void refit();
    void fit_view(quint32 base_cx, quint32 base_cy);

    /// Device pixels per canvas unit; 0 before the first fit.
    float scale() const { return m_scale.load(std::memory_order_relaxed); }
    /// Where the canvas starts inside the display, in device pixels.
    int offset_x() const { return m_offset_x.load(std::memory_order_relaxed); }
    int offset_y() const { return m_offset_y.load(std::memory_order_relaxed); }
    obs_scene_t* scene() const { return m_scene; }
    canvas_preview* preview() const { return m_preview; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit obs_display_widget(QWidget* parent);

    /// The draw callback, on libobs's graphics thread.
    static void render(void* data, uint32_t cx, uint32_t cy);

    std::atomic<bool> m_show_overlay{true};
    std::atomic<int> m_offset_x{0};
    std::atomic<int> m_offset_y{0};
    std::atomic<float> m_scale{0};
    obs_scene_t* m_scene = nullptr;
    canvas_preview* m_preview = nullptr;
};
