/*
 * Keeps a numbered list of cameras as keys in the deployment settings, such as camera1_name and
 * camera1_input. The list ends at the first number without a name, so the numbers must have no
 * gaps.
 */
#include "tests/support/camera.h"

#include "platform/base/deployment.h"
#include "tests/support/files.h"

namespace support {
namespace {

QString key(int number, const char* field)
{
    return QStringLiteral("camera%1_%2").arg(number).arg(field);
}

QString declared_name(int number)
{
    return platform::deployment::value(key(number, "name"));
}

} // namespace

void declare_camera(const QString& name, const QString& picture, const QString& sizes)
{
    int number = 1;
    // Stops at the camera of the same name or at the first free number: with A and B declared, B
    // gives 2 and C gives 3.
    while (!declared_name(number).isEmpty() && declared_name(number) != name)
        ++number;
    set_deployment(key(number, "name"), name);
    set_deployment(key(number, "format"), "lavfi");
    // The first option follows '=' and later ones ':', so "testsrc2" becomes "testsrc2=size=..."
    // and "color=c=red" becomes "color=c=red:size=...".
    set_deployment(key(number, "input"),
                   picture + (picture.contains('=') ? ':' : '=') + "size={size}:rate={rate},realtime");
    set_deployment(key(number, "sizes"), sizes);
}

void remove_cameras()
{
    for (int number = 1; !declared_name(number).isEmpty(); ++number)
        set_deployment(key(number, "name"), {});
}

} // namespace support
