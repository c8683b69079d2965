#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"

#include <QPointer>

#include <memory>

class CefViewWidget;
class QEventLoop;
class QMenu;
class record_base_frame;
class record_desktop_frame;
class record_music_frame;
class record_task_item;
class record_task_setting;
class record_window_frame;

namespace Ui {
class record_main_frame;
}

/// The main window: title bar, side buttons, and the stack of the home, streaming, product and record pages.
/// record_gmain owns the one there is. Each of its concerns has a source file of its own.
class record_main_frame : public base_wgt
{
    Q_OBJECT

public:
    explicit record_main_frame(QWidget* parent = nullptr);
    ~record_main_frame() override;

    /// The visible body: the parent of dialogs over the window, and what their masks cover.
    QWidget* main_widget() const;
    /// Turns to the page of a frame_kind, which takes over the hot keys.
    void change_page(int kind);
    /// Puts the screen page idle if `kind` is that page's.
    void set_desktop_idle(int kind);

    /// The screen page's dashed frame.
    void show_dotted_box(bool show);
    bool is_dotted_box_visible() const;
    void toggle_webcam();

    /// Shows the record folder that the settings name now.
    void update_record_path();
    /// Gives a check mark to the first entry whose data is the current language_id.
    void mark_current_language(QMenu* menu);
    /// Shortly afterwards, hides the window or quits, as the user says or has said before.
    void on_close_clicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // record_main_frame.cpp
    void init_ui();
    void init_side_buttons();
    void set_texts();
    void deferred_start();
    /// Dims the body for as long as the result lives.
    [[nodiscard]] mask_wgt dim_body() const;
    void center_on_window(QWidget& dialog) const;
    void on_title_offset(QPoint offset);
    void keep_rim_where_it_fits();
    void on_about();
    void on_choose_file_path();
    void on_click_setting();
    void close_window();
    bool ask_how_to_close();

    // record_main_frame_pages.cpp
    void init_recording_pages();
    template <typename Page>
    Page* add_recording_page(const char* name);
    void show_home_page();
    void show_recording_page(record_base_frame* page);
    void on_go_home_page();
    void on_click_start_record();

    // record_main_frame_home.cpp
    void init_home_tiles();
    void init_more_tools();
    void set_home_texts();
    void show_feature_dialog();

    // record_main_frame_auto_stop.cpp
    void init_auto_stop_panel();
    void reload_auto_stop_panel();
    void set_auto_stop_enabled(bool on);
    void save_auto_stop();
    void on_auto_stop_clicked(bool on);
    void on_condition_changed(int index);

    // record_main_frame_hotkeys.cpp
    void register_hotkeys();
    bool ask_to_change_hotkeys(const QString& taken_keys);
    void bind_hotkeys(bool bind);
    void on_global_key_event(const QString& action);

    // record_main_frame_menu.cpp
    void on_popup_title_menu(QPoint point);
    QMenu* build_language_menu(QMenu* parent);
    void on_language_chosen(int id);

    // record_main_frame_tasks.cpp
    void connect_task_scheduler();
    void filter_task_row_event(const QEvent* event);
    void open_task_scheduler();
    void on_click_record_task();
    void on_task_countdown(qlonglong seconds, record_task_item* task);
    void close_task_dialogs();

    // record_main_frame_product.cpp
    void load_product_page();
    static QString fetch_product_url();
    void notify_web_language();

    // record_main_frame_account.cpp
    void load_user_config();
    void show_account_mask(bool show);
    void on_user_info_update();

    // record_main_frame_updates.cpp
    void start_update_checker();
    void on_check_update();

    std::unique_ptr<Ui::record_main_frame> ui;
    record_desktop_frame* record_desktop = nullptr;
    record_window_frame* record_window = nullptr;
    record_music_frame* record_music = nullptr;
    QPointer<QEventLoop> task_loop; ///< Runs while the task edit dialog is open.
    QPointer<record_task_setting> task_setting_dialog;
    QPointer<QDialog> task_list_dialog;
    QWidget* account_mask = nullptr;
    CefViewWidget* product_view = nullptr;
    bool m_closing = false; ///< From a close request until it has been dealt with.
    bool m_in_tray = false; ///< Hidden by a close, to come back from the tray.
    QMargins m_shadow_rim;  ///< Clear, around the body, where its shadow falls.
};
