#pragma once

#include <QString>

class QWidget;

/// The dialog that asks for a folder, the same from every page, its title in the user's language.
namespace folder_chooser {

/// The chooser's title.
QString title();

/// Waits for the user's choice of a folder, starting in `start`. Empty when the user cancels.
QString choose(QWidget* parent, const QString& start);

} // namespace folder_chooser
