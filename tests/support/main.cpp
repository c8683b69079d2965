// The main function of the tests that need an application object; compiled with and without widgets.

#include <gtest/gtest.h>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
#ifdef QT_WIDGETS_LIB
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
#else
    QCoreApplication application(argc, argv);
#endif
    QCoreApplication::setApplicationName("Quelmo");
    QCoreApplication::setApplicationVersion("1.7.1");

    // The tests run inside the event loop, as the program's code does: deleteLater() works and aboutToQuit is sent.
    int result = 1;
    QMetaObject::invokeMethod(
        &application,
        [&result] {
            result = RUN_ALL_TESTS();
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    QCoreApplication::exec();
    return result;
}
