#pragma once

#include <QString>

/// How the keystroke overlay names a key: "A", "F5", "ctrl", " space ". Empty for a key that Qt has no name for.
QString key_name_text(int key);

/// "ctrl + shift" and the like. A lone modifier counts only without any further flag, such as the keypad's.
QString modifiers_text(Qt::KeyboardModifiers modifiers);
