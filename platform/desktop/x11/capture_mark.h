#pragma once

namespace platform::x11 {

/// A window with this property (CARDINAL, 1) is left out of screen recordings.
inline constexpr char capture_mark[] = "_QUELMO_EXCLUDE_FROM_CAPTURE";

} // namespace platform::x11
