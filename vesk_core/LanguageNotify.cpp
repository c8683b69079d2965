/*
 * Adds the object to the translator manager at construction and removes it at destruction.
 */
#include "vesk_core/LanguageNotify.h"

#include "vesk_core/VeskTranslatorManage.h"

LanguageNotify::LanguageNotify()
{
    VeskTranslatorManage::Instance()->addLanguageNotifyWidget(this);
}

LanguageNotify::~LanguageNotify()
{
    VeskTranslatorManage::Instance()->removeLanguageNotifyWidget(this);
}
