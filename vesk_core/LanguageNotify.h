#pragma once

#include "vesk_core/export.h"

/// An object derived from this is told of every language change for as long as it exists. GUI thread only.
class VESK_CORE_EXPORT LanguageNotify
{
public:
    LanguageNotify();
    LanguageNotify(const LanguageNotify&) = delete;
    LanguageNotify& operator=(const LanguageNotify&) = delete;
    virtual ~LanguageNotify();

    /// Called once the new catalogues are installed.
    virtual void languageChanged() = 0;
};
