/*
 * Lets the user check windows in a Single or a Multiple grid, previews them on one canvas and
 * reports the result by signal. prepare_open() schedules a reset; after that each refresh rebuilds
 * both grids in load_windows(), checks the same windows again and brings the engine's sources into
 * line, with one set of sources for each grid. record() gives the video its final size and leaves
 * the sources in the scene for the recording, while on_quit() removes them and brings the main
 * frame back. The engine's video size and sources are shared with the recording page, so the order
 * of resets and removals matters.
 */
#include "window_preview_main_frame.h"

#include "capture_sources.h"
#include "choose_empty_tip_widget.h"
#include "main_frame/record_gmain.h"
#include "obs_display_widget.h"
#include "platform/desktop/windows.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "ui_window_preview_main_frame.h"
#include "utils/cwgt_utils.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/GAnalytics.h"

#include <QCloseEvent>
#include <QIntValidator>
#include <QLayout>

#include <algorithm>
#include <set>

namespace {

// Serves twice: typed sizes below it are kept from the engine, and record() raises smaller ones to
// it.
constexpr int least_canvas_side = 100;
constexpr int most_canvas_width = 1920;
constexpr int most_canvas_height = 1080;
constexpr int capture_method = 2;
constexpr int empty_hint_width = 463; // its form's
constexpr QSize thumbnail_size(158, 88);
constexpr QSize icon_size(20, 20);

constexpr char selected_tab_style[] =
    "QPushButton {\t\t\t\t\t\t\t\tborder-top-left-radius: 6px;\t\t\t\t\t\t\t\tborder-top-right-radius: "
    "6px;\t\t\t\t\t\t\t\tbackground:#F1F4F8;\t\t\t\t\t\t\t\tfont-family: Poppins;\t\t\t\t\t\t\t\tfont-size: "
    "16px;\t\t\t\t\t\t\t\tfont-weight: 500;\t\t\t\t\t\t\t\tcolor:#5C5C5C;}";
constexpr char other_tab_style[] =
    "QPushButton { \t\t\t\t\t\t\t\tborder-top-left-radius: 6px;\t\t\t\t\t\t\t\tborder-top-right-radius: "
    "6px;\t\t\t\t\t\t\t\tbackground:white;\t\t\t\t\t\t\t\tfont-family: Poppins;\t\t\t\t\t\t\t\tfont-size: "
    "16px;\t\t\t\t\t\t\t\tfont-weight: 500;\t\t\t\t\t\t\t\tcolor:#5C5C5C;}";

QSize physical_screen_size()
{
    return cwgt_utils::get_screen_rect(true).size();
}

/// Removes the sources of one set that no checked item asks for: their windows have gone, or are no longer chosen.
void remove_unchecked_sources(const QList<window_info_item*>& checked, bool single)
{
    std::set<QString> kept;
    for (const window_info_item* item : checked)
        kept.insert(item->window);
    obs_manage* engine = obs_manage::instance();
    const obs_window_sources sources = single ? engine->single_window_sources() : engine->multi_window_sources();
    // Only this grid's set is compared; a window checked in the other grid has its own source
    // there.
    for (const QString& window : sources.keys()) {
        if (!kept.count(window))
            engine->remove_window_source(window, single);
    }
}

} // namespace

void remove_all_window_sources()
{
    obs_manage* engine = obs_manage::instance();
    // keys() returns a list of its own, so removing sources does not disturb the loop.
    for (const QString& window : engine->single_window_sources().keys())
        engine->remove_window_source(window, true);
    for (const QString& window : engine->multi_window_sources().keys())
        engine->remove_window_source(window, false);
}

window_preview_main_frame::window_preview_main_frame(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::window_preview_main_frame>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(tr("Quelmo"));
    setWindowIcon(QIcon(":/image/logo.png"));
    ui->stack_widget->setCurrentWidget(ui->single_page);
    ui->widget_canvas_size->hide();

    const QSize screen = physical_screen_size();
    // Filled in before textChanged is connected, so building the chooser does not resize the
    // engine's video.
    ui->edit_width->setText(QString::number(screen.width()));
    ui->edit_height->setText(QString::number(screen.height()));
    // The validators let an unfinished number such as 12 through and do not bind setText(), so the
    // size is checked again wherever it is used.
    ui->edit_width->setValidator(new QIntValidator(least_canvas_side, most_canvas_width, this));
    ui->edit_height->setValidator(new QIntValidator(least_canvas_side, most_canvas_height, this));

    connect(ui->btn_ok, &QPushButton::clicked, this, &window_preview_main_frame::record);
    connect(ui->button_single, &QPushButton::clicked, this, &window_preview_main_frame::on_check_table);
    connect(ui->button_multiple, &QPushButton::clicked, this, &window_preview_main_frame::on_check_table);
    // The cast gives the list one element type, as the close button is of another class.
    for (QPushButton* button : {ui->button_back, static_cast<QPushButton*>(ui->btn_close), ui->btn_cancel})
        connect(button, &QPushButton::clicked, this, &window_preview_main_frame::on_quit);
    connect(ui->btn_refresh, &QPushButton::clicked, this, &window_preview_main_frame::on_click_refresh_button);
    connect(ui->edit_width, &QLineEdit::textChanged, this, &window_preview_main_frame::on_video_width_height_change);
    connect(ui->edit_height, &QLineEdit::textChanged, this, &window_preview_main_frame::on_video_width_height_change);
    connect(ui->single_widget, &WindowTablewidget::sig_show_display_widget, this,
            &window_preview_main_frame::on_show_display_widget);
    connect(ui->multiple_widget, &WindowTablewidget::sig_show_display_widget, this,
            &window_preview_main_frame::on_show_display_widget);
    ui->container->installEventFilter(this);
}

window_preview_main_frame::~window_preview_main_frame() = default;

void window_preview_main_frame::prepare_open()
{
    // A zero timer fires once control is back in the event loop. The caller has shown the chooser
    // by then, so the preview is fitted to a place that has been laid out.
    QTimer::singleShot(0, this, &window_preview_main_frame::opening_reset);
}

void window_preview_main_frame::opening_reset()
{
    // Fetched before the refresh, which hides or shows it. Until the first opening the pointer is
    // null, hence the tests for it elsewhere.
    m_canvas = obs_display_widget::instance(ui->container);
    m_canvas->hide();
    refresh_single();
    set_tab_styles(true);
    ui->stack_widget->setCurrentWidget(ui->single_page);
    ui->widget_canvas_size->hide();

    if (m_empty_hint)
        m_empty_hint->deleteLater();
    m_empty_hint = nullptr;
    // An opening shows the note, not the canvas: record() and on_quit() both clear the grids, so
    // nothing is checked yet.
    show_empty_hint();
    fit_to_container();
}

void window_preview_main_frame::show_empty_hint()
{
    if (!m_empty_hint) {
        m_empty_hint = new choose_empty_tip_widget(ui->container);
        // A new language gives the note other lines, and so another height.
        m_empty_hint->installEventFilter(this);
        fit_to_container();
    }
    m_empty_hint->show();
}

void window_preview_main_frame::fit_to_container()
{
    // The preview takes the room of its place, which shrinks with the chooser on a small screen; the canvas is a
    // native window, which its place would not cut.
    const QRect place = ui->container->rect();
    if (m_canvas)
        m_canvas->setGeometry(place);
    if (!m_empty_hint)
        return;
    // The note keeps the width of its form where there is room, and wraps its lines where there is not.
    const int width = std::min(empty_hint_width, place.width());
    const QLayout* lines = m_empty_hint->layout();
    // A layout with wrapped lines has a height only for a given width; one without them answers by
    // its size hint.
    const int height = lines->hasHeightForWidth() ? lines->totalHeightForWidth(width) : lines->totalSizeHint().height();
    // In a place of 800 by 450 a note 120 high gets width 463, left 168 and top 165. In a place
    // 300 wide it gets width 300 and left 0.
    m_empty_hint->setGeometry((place.width() - width) / 2, (place.height() - height) / 2, width, height);
}

bool window_preview_main_frame::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still goes on to its receiver.
    if ((watched == ui->container && event->type() == QEvent::Resize) ||
        (watched == m_empty_hint && event->type() == QEvent::LayoutRequest))
        fit_to_container();
    return QMainWindow::eventFilter(watched, event);
}

void window_preview_main_frame::on_check_table()
{
    // sender() tells the two buttons apart, so this works only as their slot; called directly, it
    // would take the Multiple branch.
    const bool single = sender() == ui->button_single;
    if (single) {
        ui->stack_widget->setCurrentWidget(ui->single_page);
        refresh_single();
    } else {
        ui->stack_widget->setCurrentWidget(ui->multiple_page);
        refresh_multiple();
    }
    set_tab_styles(single);
    ui->widget_canvas_size->setVisible(!single);
    fit_to_container();
}

void window_preview_main_frame::refresh_single()
{
    obs_manage* engine = obs_manage::instance();
    reset_canvas(physical_screen_size());
    // The sources of the Multiple grid are hidden, not removed, so its arrangement is there again
    // when the user goes back to that tab.
    for (const window_info_item* item : ui->multiple_widget->checked_items())
        engine->set_window_source_visible(item->window, false, false);
    load_windows();

    const QList<window_info_item*> checked = ui->single_widget->checked_items();
    if (checked.isEmpty()) {
        if (m_canvas)
            m_canvas->hide();
        show_empty_hint();
    } else {
        const QString& window = checked.first()->window;
        // A false answer means that the engine has no such source yet, so it is added.
        if (!engine->set_window_source_visible(window, true, true))
            engine->add_window_source(window, true, capture_method, true);
        // The canvas has the screen's size here, and the window is scaled to it for the preview
        // only; record() takes that scaling back.
        engine->fit_item_to_screen(window, true);
        on_show_display_widget(true);
    }
    if (m_canvas)
        m_canvas->set_editing(false);
}

// Sources that still exist are made visible again and only new ones are added. The canvas then
// takes the typed size, and the Single grid's source leaves the scene, so it cannot show among the
// others.
void window_preview_main_frame::refresh_multiple()
{
    obs_manage* engine = obs_manage::instance();
    load_windows();
    const QList<window_info_item*> checked = ui->multiple_widget->checked_items();
    on_show_display_widget(!checked.isEmpty());
    for (const window_info_item* item : checked) {
        if (!engine->set_window_source_visible(item->window, true, false))
            engine->add_window_source(item->window, false, capture_method, true);
    }
    if (m_canvas)
        m_canvas->set_editing(true);
    reset_canvas(typed_canvas_size());
    for (const window_info_item* item : ui->single_widget->checked_items())
        engine->remove_window_source(item->window, true);
}

void window_preview_main_frame::load_windows()
{
    const QMap<WId, capture_source> pictures = list_capture_sources(thumbnail_size, icon_size);

    // The checks are kept as the engine's texts, because clearing the grids does away with the
    // items, and the new items can be matched only by that text.
    QStringList single_checked;
    for (const window_info_item* item : ui->single_widget->checked_items())
        single_checked.append(item->window);
    QStringList multiple_checked;
    for (const window_info_item* item : ui->multiple_widget->checked_items())
        multiple_checked.append(item->window);
    ui->single_widget->clear_items();
    ui->multiple_widget->clear_items();

    obs_window_list windows;
    obs_manage::instance()->get_windows(&windows);
    ui->multiple_widget->set_multiple(true);
    // Joins two lists by window handle: the engine's entry gives the text and the handle, and the
    // handle finds the name and pictures. An entry with no handle or no name is left out, as there
    // is nothing to show for it.
    for (auto entry = windows.windows.cbegin(); entry != windows.windows.cend(); ++entry) {
        const WId handle = windows.hwnds.value(entry.key(), 0);
        const capture_source picture = pictures.value(handle);
        if (picture.name.isEmpty())
            continue;
        window_info_item item{picture.thumbnail, picture.icon, picture.name, entry.value(), handle, true, false};
        ui->single_widget->add_item(std::make_unique<window_info_item>(item));
        // Each grid owns its own copy of the item, and the flag is switched between the two
        // copies.
        item.single = false;
        ui->multiple_widget->add_item(std::make_unique<window_info_item>(item));
    }

    for (const QString& window : qAsConst(single_checked))
        ui->single_widget->check_by_window(true, window);
    for (const QString& window : qAsConst(multiple_checked))
        ui->multiple_widget->check_by_window(true, window);
    // A window that has gone has lost its tile; it must leave the scene too, or it would be recorded unseen.
    remove_unchecked_sources(ui->single_widget->checked_items(), true);
    remove_unchecked_sources(ui->multiple_widget->checked_items(), false);
}

void window_preview_main_frame::on_click_refresh_button()
{
    if (ui->stack_widget->currentWidget() == ui->single_page)
        refresh_single();
    else
        refresh_multiple();
}

// An empty field reads as 0, which lies below the least side.
QSize window_preview_main_frame::typed_canvas_size() const
{
    return {ui->edit_width->text().toInt(), ui->edit_height->text().toInt()};
}

// The width and height are passed twice, so both sizes the engine takes are equal. Zero means
// success, and the canvas is refitted after a failure as well.
bool window_preview_main_frame::reset_canvas(QSize size)
{
    const int result = obs_manage::instance()->reset_video(size.width(), size.height(), size.width(), size.height());
    if (result != 0)
        LOG(ERROR) << "reset video failed:" << result << " " << size.width() << "x" << size.height();
    if (m_canvas)
        m_canvas->refit();
    return result == 0;
}

void window_preview_main_frame::on_video_width_height_change()
{
    const QSize screen = physical_screen_size();
    const QSize typed = typed_canvas_size();
    // Each side is capped on its own: on a screen 1366 wide, a typed 1920 becomes 1366 and the
    // height stays as typed.
    const QSize size(std::min(typed.width(), screen.width()), std::min(typed.height(), screen.height()));
    for (auto [edit, value] : {std::pair(ui->edit_width, size.width()), {ui->edit_height, size.height()}}) {
        // An empty field is left alone, so the user can clear it and type anew.
        if (edit->text().isEmpty() || edit->text().toInt() == value)
            continue;
        // Without the blocker setText() would call this slot again from within itself.
        const QSignalBlocker blocker(edit);
        edit->setText(QString::number(value));
    }
    // A size that is still being typed ("1", "12") stays off the engine.
    if (size.width() >= least_canvas_side && size.height() >= least_canvas_side)
        reset_canvas(size);
}

void window_preview_main_frame::record()
{
    // Hidden first, so that on_hotkey() no longer takes the chooser for open and the next key acts
    // on the page.
    hide();
    obs_manage* engine = obs_manage::instance();
    const bool single = ui->stack_widget->currentWidget() == ui->single_page;
    QList<window_info_item*> list;
    QSize size;
    if (single) {
        list = ui->single_widget->checked_items();
        if (!list.isEmpty()) {
            const window_info_item* item = list.first();
            int width = 0;
            int height = 0;
            engine->get_source_size(engine->single_window_sources().value(item->window).source, &width, &height);
            size = QSize(width, height);
            // The source has no picture yet: the window's own size is what it will show.
            if (size.isEmpty())
                size = platform::window_client_rect(platform::window_id(item->hwnd)).size();
            // Undoes the scaling made for the preview: the canvas is about to take the window's
            // own size, so the window fills it unscaled.
            engine->reset_item_transform(item->window, true);
        }
        GAnalytics::instance()->sendEvent("record_one_window");
    } else {
        list = ui->multiple_widget->checked_items();
        const QSize screen = physical_screen_size();
        const QSize typed = typed_canvas_size();
        // The fields may hold an unfinished size, so an empty width becomes 100 and 1920 on a
        // screen 1366 wide becomes 1366. The inner max keeps the upper bound from falling below
        // the lower one, for which std::clamp is undefined.
        size = QSize(std::clamp(typed.width(), least_canvas_side, std::max(least_canvas_side, screen.width())),
                     std::clamp(typed.height(), least_canvas_side, std::max(least_canvas_side, screen.height())));
        GAnalytics::instance()->sendEvent("record_multi_window");
    }
    ui->multiple_widget->clear_items();
    ui->single_widget->clear_items();

    // Nothing checked in the grid on show means the full screen. The size is not applied then,
    // because the page sets its own for the monitor.
    if (list.isEmpty()) {
        emit sig_start_fullscreen_record();
        return;
    }
    if (size.isEmpty() || !reset_canvas(size)) {
        LOG(ERROR) << "the canvas could not take the window's size, nothing is recorded";
        // Nothing has been reported yet, so leaving as Cancel does takes the sources out and
        // returns to the main frame.
        on_quit();
        return;
    }
    emit sig_start_window_record(single, list);
}

// Clearing both grids and both sets of sources lets the next opening begin with nothing checked
// and leaves no window in the scene for a full-screen recording.
void window_preview_main_frame::on_quit()
{
    hide();
    ui->widget_canvas_size->hide();
    ui->stack_widget->setCurrentWidget(ui->single_page);
    ui->single_widget->clear_items();
    ui->multiple_widget->clear_items();
    remove_all_window_sources();
    record_gmain::instance()->show_main_frame(true);
}

// Canvas and note share one place, so showing either hides the other.
void window_preview_main_frame::on_show_display_widget(bool show)
{
    if (m_canvas)
        m_canvas->setVisible(show);
    if (show && m_empty_hint)
        m_empty_hint->hide();
    else if (!show)
        show_empty_hint();
}

void window_preview_main_frame::set_tab_styles(bool single_selected)
{
    ui->button_single->setStyleSheet(single_selected ? selected_tab_style : other_tab_style);
    ui->button_multiple->setStyleSheet(single_selected ? other_tab_style : selected_tab_style);
}

void window_preview_main_frame::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_drag_offset = event->pos();
    QMainWindow::mousePressEvent(event);
}

void window_preview_main_frame::mouseMoveEvent(QMouseEvent* event)
{
    // The window moves by how far the pointer has strayed from the grabbed point: pressed at (100,
    // 20) and now at (130, 25), it moves by (30, 5), which puts the pointer back over (100, 20).
    if (m_dragging)
        move(pos() + event->pos() - m_drag_offset);
    QMainWindow::mouseMoveEvent(event);
}

void window_preview_main_frame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QMainWindow::mouseReleaseEvent(event);
}

void window_preview_main_frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Set after retranslateUi(), which may write the form's own title.
        setWindowTitle(tr("Quelmo"));
    }
    QMainWindow::changeEvent(event);
}

void window_preview_main_frame::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager: the same as Cancel.
    event->ignore();
    // The page keeps using this one chooser, so it is hidden and not closed. A close request while
    // it is already hidden must not bring up the main frame.
    if (isVisible())
        on_quit();
}
