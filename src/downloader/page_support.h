#pragma once

#include <QString>

#include <memory>

class QVariant;
class QWidget;

/// What the download pages share.
namespace downloader {

/// The visible body of the main window around `page`: what dialogs dim and centre on.
QWidget* window_body(QWidget* page);

/// Dims `body` for as long as the result lives.
std::unique_ptr<QWidget> dim(QWidget* body);

/// Sets a dynamic property that the form's style sheet selects on.
void set_style_state(QWidget* widget, const char* name, const QVariant& value);

/// Lets the user pick the folder for recordings and downloads, and stores it.
void choose_record_folder(const QString& title);

} // namespace downloader
