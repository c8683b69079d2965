#pragma once

#include <QByteArray>

/// The mark that tells a cover picture that the program made from any other PNG that lies beside it: a text chunk,
/// right after the picture's header, that holds the picture's own file name. A picture of the user's never has it,
/// nor has a copy of a cover under another name.
namespace cover_mark {

/// The PNG with the mark for `name` added; empty for what is not a PNG.
QByteArray marked(const QByteArray& png, const QByteArray& name);

/// The name that the mark at the start of a PNG holds; empty when it has none. The first few kilobytes are enough.
QByteArray name_in(const QByteArray& png_start);

/// How much of a file's start name_in() needs at most.
constexpr int start_size = 4096;

} // namespace cover_mark
