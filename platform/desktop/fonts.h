#pragma once

namespace platform {

/// Makes Inter stand in for the Poppins families that the style sheets name, weight for weight, unless Poppins is
/// installed, and sets the application's font. Call it once, after the application object is made.
void set_up_fonts();

} // namespace platform
