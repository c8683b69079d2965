#include "vesk_core/VeskTranslatorManage.h"

#include "vesk_core/LanguageNotify.h"

#include <QCoreApplication>

namespace {

/// A load that fails leaves the translator empty.
void replace_catalogue(QTranslator& translator, const QString& name)
{
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(name))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

VeskTranslatorManage* VeskTranslatorManage::Instance()
{
    static auto* const manager = new VeskTranslatorManage;
    return manager;
}

void VeskTranslatorManage::changeLanguage(const QString& code)
{
    const QString language = code.isEmpty() ? "en" : code;
    replace_catalogue(m_widgetsTranslator, QString(":/ts/vesk_widgets_%1.qm").arg(language));
    replace_catalogue(m_downloaderTranslator, QString(":/ts/vesk_component_downloader_%1.qm").arg(language));
    // A whole file name ends in ".qm" twice here; QTranslator::load() cuts it back until it finds the file.
    replace_catalogue(m_generalTranslator, QString(":/ts/%1.qm").arg(language));
    notify();
}

void VeskTranslatorManage::notify()
{
    // A listener may create and destroy others.
    m_untold = m_listeners;
    while (!m_untold.isEmpty())
        m_untold.takeFirst()->languageChanged();
}

void VeskTranslatorManage::addLanguageNotifyWidget(LanguageNotify* listener)
{
    m_listeners.append(listener);
}

void VeskTranslatorManage::removeLanguageNotifyWidget(LanguageNotify* listener)
{
    m_listeners.removeOne(listener);
    m_untold.removeOne(listener);
}
