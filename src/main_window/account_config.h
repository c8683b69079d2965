#pragma once

#include <QString>

/// The two JSON texts that configure the account library.
namespace account_config {

/// The service's addresses, empty without an account service, and the values by which it knows this product.
QString service_document();

/// The colours of the account windows.
QString style_document();

} // namespace account_config
