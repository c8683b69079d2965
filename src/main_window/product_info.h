#pragma once

#include <QString>

class QWidget;

/// What the program says about itself, and where its services are.
namespace product_info {

inline constexpr char name[] = "Quelmo";
inline constexpr char file_name[] = "quelmo";
inline constexpr char release_date[] = "2026/02/26";

QString version();

/// `path` on the service that a deployment key names; empty while that key has no value.
QString service_url(const QString& key, const QString& path);

/// Tells over `window` that a service has no address in this installation.
void say_not_available(QWidget* window);
/// Opens the online guide in the browser. An installation without a web site says so over `window`.
void open_guide(QWidget* window);
/// Starts a mail to the support team. An installation without a support address says so over `window`.
void write_to_support(QWidget* window);
void offer_translation(QWidget* window);

/// The file that holds the last version run.
QString last_run_path();
/// Remembers this version as the last one run. True when it is newer than the one before, or the first.
bool note_version_run();

} // namespace product_info
