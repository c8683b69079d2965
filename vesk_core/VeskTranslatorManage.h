#pragma once

#include "vesk_core/export.h"

#include <QList>
#include <QTranslator>

class LanguageNotify;

/// Switches the language of the shared libraries and tells every LanguageNotify. GUI thread only.
class VESK_CORE_EXPORT VeskTranslatorManage : public QObject
{
    Q_OBJECT

public:
    static VeskTranslatorManage* Instance();

    /// Takes a code ("de") or the name of a catalogue under ":/ts/" ("vesk_widgets_de.qm"). Empty means English.
    void changeLanguage(const QString& code);

private:
    friend class LanguageNotify;

    explicit VeskTranslatorManage(QObject* parent = nullptr) : QObject(parent) {}
    ~VeskTranslatorManage() override = default;

    void notify();
    void addLanguageNotifyWidget(LanguageNotify* listener);
    void removeLanguageNotifyWidget(LanguageNotify* listener);

    QTranslator m_generalTranslator{this};
    QTranslator m_downloaderTranslator{this};
    QTranslator m_widgetsTranslator{this};
    QList<LanguageNotify*> m_listeners;
    QList<LanguageNotify*> m_untold; ///< Those that a running notify() has yet to call.
};
