// Another program that holds one key combination, as a user's other tools may do: key_holder COMBINATION.
// It prints "holding" once the combination is its own and "pressed" at each press, or ends with 1 when it cannot
// have it.

#include "platform/desktop/UGlobalHotkeys.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    UGlobalHotkeys keys;
    if (arguments.size() != 2 || !keys.registerHotkey(arguments[1]))
        return 1;
    QObject::connect(&keys, &UGlobalHotkeys::activated, [] {
        std::puts("pressed");
        std::fflush(stdout);
    });
    std::puts("holding");
    std::fflush(stdout);
    return application.exec();
}
