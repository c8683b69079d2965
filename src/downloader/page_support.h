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

/// Lets the user pick the folder for recordings and downloads, and stores it.
void choose_record_folder();

} // namespace downloader
