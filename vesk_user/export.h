#pragma once

// Only the account object and its facade leave the library; everything else stays private to it.
#define VESK_USER_EXPORT __attribute__((visibility("default")))
