// The page stack, and what the window passes on to its recording pages.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "record_desktop_frame/record_desktop_frame.h"
#include "record_music_frame/record_music_frame.h"
#include "record_window_frame/record_window_frame.h"

template <typename Page>
Page* record_main_frame::add_recording_page(const char* name)
{
    auto* page = new Page;
    page->setObjectName(name);
    ui->record_stack->addWidget(page);
    connect(page, &Page::sig_go_home_page, this, &record_main_frame::on_go_home_page);
    connect(page, &Page::sig_is_enable_record, ui->btn_start_record, &QWidget::setEnabled);
    return page;
}

void record_main_frame::init_recording_pages()
{
    record_desktop = add_recording_page<record_desktop_frame>("record_desktop");
    record_window = add_recording_page<record_window_frame>("record_window");
    record_music = add_recording_page<record_music_frame>("record_music");
}

void record_main_frame::change_page(int kind)
{
    // Every page but the product page lies under Home; the library, a window of its own, may have marked Files.
    ui->btn_home->setChecked(true);
    switch (kind) {
    case frame_home:
        show_home_page();
        break;
    case frame_screen:
        show_recording_page(record_desktop);
        break;
    case frame_window:
        show_recording_page(record_window);
        break;
    case frame_audio:
        show_recording_page(record_music);
        break;
    case frame_streaming:
        ui->stack_wgt->setCurrentWidget(ui->download_page);
        break;
    }
}

void record_main_frame::show_home_page()
{
    ui->stack_wgt->setCurrentWidget(ui->home_page);
    record_desktop->set_idle(true);
    record_window->set_idle(true);
    bind_hotkeys(true);
}

void record_main_frame::show_recording_page(record_base_frame* page)
{
    update_record_path(); // the streaming page has a folder chooser of its own
    ui->record_stack->setCurrentWidget(page);
    ui->stack_wgt->setCurrentWidget(ui->record_page);
    page->set_idle(false);
    page->bind_hotkeys(true);
}

void record_main_frame::on_go_home_page()
{
    record_gmain::instance()->change_frame(frame_home);
}

void record_main_frame::on_click_start_record()
{
    const QWidget* page = ui->record_stack->currentWidget();
    if (page == record_window) {
        record_window->start_record(); // it asks about scheduled tasks itself
        return;
    }
    if (record_gmain::instance()->check_task_conflict(ui->main_frame))
        return;
    if (page == record_desktop)
        record_desktop->start_record();
    if (page == record_music)
        record_music->start_record();
}

void record_main_frame::set_desktop_idle(int kind)
{
    if (kind == frame_screen)
        record_desktop->set_idle(true);
}

void record_main_frame::show_dotted_box(bool show)
{
    record_desktop->set_dotted_visible(show);
}

bool record_main_frame::is_dotted_box_visible() const
{
    return record_desktop->is_dotted_visible();
}

void record_main_frame::toggle_webcam()
{
    record_desktop->toggle_webcam();
}
