#pragma once

#include "platform/desktop/windows.h"
#include "record_common/source_card.h"

#include <memory>

namespace Ui {
class record_desktop_box;
}

/// The screen's card: whole screen or an area, its size in device pixels, and which screen. It only reports choices.
class record_desktop_box : public source_card
{
    Q_OBJECT

public:
    explicit record_desktop_box(QWidget* parent = nullptr);
    ~record_desktop_box() override;

    /// Shows the rectangle's size; only its size counts. Emits nothing.
    void set_area_size(const QRect& rect);
    /// Offers the monitors as they are now, and shows the one that holds the area (device pixels) as chosen. Emits
    /// nothing.
    void load_screens(const QRect& area);
    bool is_open() const;
    void set_open(bool open);
    /// While listening, Full also works where the dashed frame lies over it.
    void watch_global_clicks(bool listen);

signals:
    void sig_click_record_type(bool is_full_screen);
    void sig_change_dotted_size(int w, int h);
    void sig_enable_record_desktop(bool open);
    /// The user chose a screen from the list, to be recorded whole.
    void sig_screen_chosen(const platform::monitor_info& monitor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;

private:
    void choose_full();
    void on_global_press(QPoint point);
    void on_edit_change();
    void on_is_record_desktop(bool open);
    /// Also marks Full where the size is that of the frame's monitor.
    void show_size(QSize size);
    void set_full_style(bool full);
    void update_lock_style();
    void fit_screen_list();

    const std::unique_ptr<Ui::record_desktop_box> ui;
    QMetaObject::Connection m_global_clicks;
    bool m_locked = false; ///< The size cannot be typed.
    QRect m_area;          ///< The frame's, in device pixels.
    QRect m_list_form;     ///< Where the form places the screen list.
};
