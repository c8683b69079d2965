#pragma once

#include <QObject>

#include <memory>

class QWebEngineProfile;

/// What all web views of the process share. Chromium is slow to start and large, so nothing of it runs until the
/// first view has a page to show. Make one after the application object; its end closes the remaining pages.
class QCefContext : public QObject
{
    Q_OBJECT

public:
    /// The scheme of addresses that a page sends to the program instead of loading them.
    static constexpr char builtin_scheme[] = "cefview";

    /// Sets what Chromium reads only once. Call it before the application object is made.
    static void prepare();

    QCefContext();
    ~QCefContext() override;

    /// Null outside the context's life.
    static QCefContext* instance();

    QWebEngineProfile* profile();

signals:
    /// Every page must be deleted now: none may outlive the profile.
    void aboutToClose();

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
};
