#pragma once

#include "vesk_core/export.h"

/// Stands for the library itself; it holds nothing.
class VESK_CORE_EXPORT Veskcore
{
};
