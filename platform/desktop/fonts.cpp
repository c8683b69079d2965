#include "platform/desktop/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform {
namespace {

constexpr std::pair<const char*, const char*> stand_ins[] = {
    {"Poppins", "Inter"},
    {"Poppins Light", "Inter Light"},
    {"Poppins Medium", "Inter Medium"},
    {"Poppins SemiBold", "Inter Semi Bold"},
};

/// The forms are laid out in pixels, so text without a size of its own must not follow the desktop's.
constexpr int default_pixel_size = 12;

} // namespace

void set_up_fonts()
{
    if (!QFontDatabase().families().contains("Poppins")) {
        for (const auto& [family, stand_in] : stand_ins)
            QFont::insertSubstitution(family, stand_in);
    }
    QFont font("Poppins");
    font.setPixelSize(default_pixel_size);
    QApplication::setFont(font);
}

} // namespace platform
