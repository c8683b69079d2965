#include "main/single_application.h"
#include "main_frame/record_gmain.h"
#include "platform/base/quit_signals.h"
#include "platform/deskmedia/libobs_host.h"
#include "platform/desktop/own_windows.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/windows.h"
#include "platform/webview/QCefContext.h"
#include "ui_common_component/global_filter.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

#include <QIcon>
#include <QMessageBox>

#include <malloc.h>

namespace {

/// Pictures of a whole screen are allocated and freed all the time, and the canvas's buffers each time it changes size.
/// Left to itself the allocator raises its threshold for mapping such blocks on their own after the first is freed,
/// and then keeps them in its heaps, where the program's memory grows from one recording to the next. With a fixed
/// threshold every large block goes back to the system when it is freed.
void return_large_blocks()
{
    constexpr int largest_heap_block = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largest_heap_block);
}

/// What must be settled before the application object exists.
void prepare_qt()
{
    // Capture, hooks and hot keys speak X11, also where Qt would prefer Wayland.
    qputenv("QT_QPA_PLATFORM", "xcb");
    deskmedia::draw_qt_views_with_egl();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // A chosen 150% is meant; the 104% of a server that guesses 100 dpi would only blur everything.
    using rounding = Qt::HighDpiScaleFactorRoundingPolicy;
    QApplication::setHighDpiScaleFactorRoundingPolicy(platform::desktop_sets_scale() ? rounding::PassThrough
                                                                                     : rounding::RoundPreferFloor);
    QCefContext::prepare();
}

} // namespace

int main(int argc, char** argv)
{
    return_large_blocks();
    prepare_qt();
    single_application application(argc, argv);
    if (application.is_running()) {
        LOG(INFO) << "app is running!";
        return 0;
    }
    if (application.runs_elsewhere()) {
        LOG(INFO) << "app is running in another session!";
        QMessageBox::information(
            nullptr, "Quelmo",
            QCoreApplication::translate("main", "Quelmo is already running for this user, in another session or on "
                                                "another computer. Only one can use your recordings and file list at a "
                                                "time: use that one, or quit it first."));
        return 0;
    }
    platform::mark_own_windows();

    // Dialogs close while every window is hidden, for example during a recording.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFallbackSessionManagementEnabled(false);
    platform::on_quit_request(&application, &QApplication::quit);
    QCefContext web_context;
    application.installEventFilter(global_filter::instance());
    QApplication::setWindowIcon(QIcon(":/image/logo_200x200.ico"));

    record_gmain* controller = record_gmain::instance();
    controller->change_frame(frame_home);
    controller->change_language(global_settings::instance()->language);

    // Without a tray, starting the program again is the only way back to a hidden window.
    QObject::connect(&application, &single_application::sig_started_again, controller, [controller] {
        if (!platform::has_system_tray())
            controller->on_tray_show();
    });
    return QApplication::exec();
}
