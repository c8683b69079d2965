#pragma once

#include <QString>

namespace support {

/// Declares a camera in the deployment.ini of this test's HOME. `picture` is a lavfi source such as "testsrc2" (moving)
/// or "color=c=red"; it is delivered in real time, at whichever size and rate the camera is opened with.
/// Declaring a name again replaces that camera.
void declare_camera(const QString& name = "Test Camera", const QString& picture = "testsrc2",
                    const QString& sizes = "640x480@30 1280x720@30");

/// Unplugs every declared camera.
void remove_cameras();

} // namespace support
