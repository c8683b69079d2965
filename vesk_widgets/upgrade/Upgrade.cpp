#include "vesk_widgets/upgrade/Upgrade.h"

#include "platform/desktop/shell.h"
#include "vesk_widgets/upgrade/StdUpgradeMgr.h"
#include "vesk_widgets/upgrade/Upgrade10Dlg.h"
#include "vesk_widgets/upgrade/UpgradeForce10Dlg.h"
#include "vesk_widgets/upgrade/UpgradeLatestVersion.h"
#include "vesk_widgets/upgrade/UpgradeNetFailDlg.h"
#include "vesk_widgets/upgrade/trusted_request.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPushButton>

namespace {

template <class Dialog>
void offer(const QString& version, const QString& remark)
{
    Dialog dialog;
    dialog.setVersion(version);
    dialog.setReleaseNotes(remark);
    dialog.exec();
}

} // namespace

Upgrade::Upgrade(QObject* parent) : QObject(parent)
{
    connect(&m_network, &QNetworkAccessManager::finished, this, &Upgrade::onNetworkFinished, Qt::QueuedConnection);
    connect(this, &Upgrade::sNeedUpgrade, this, &Upgrade::onNeedUpgrade);
    connect(this, &Upgrade::sNotNeedUpgrade, this, &Upgrade::onNotNeedUpgrade);
}

Upgrade* Upgrade::instance()
{
    static auto* const upgrade = new Upgrade(qApp);
    return upgrade;
}

void Upgrade::checkUpdate()
{
    const QString url = StdUpgradeMgr::getInstance()->getServerVersionJsonUrlWin();
    qDebug("[checkUpdate] %s", qPrintable(url));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(timeoutSeconds * 1000);

    m_checking = true;
    if (!getFromTrustedSource(m_network, request))
        QMetaObject::invokeMethod(this, &Upgrade::onCheckFailed, Qt::QueuedConnection);
}

void Upgrade::onNetworkFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        return onCheckFailed();
    }
    const QJsonObject description = QJsonDocument::fromJson(reply->readAll()).object();
    if (!description["version"].isString())
        return onCheckFailed();

    m_checking = false;
    m_forceUpdate = description["forceUpdate"].toBool();
    m_version = description["version"].toString();
    m_remark = description["remark"].toString();
    m_sha256 = description["sha256"].toString();
    if (isNewerVersion(StdUpgradeMgr::getInstance()->getClientCurrentVersion()))
        emit sNeedUpgrade();
    else
        emit sNotNeedUpgrade();
}

bool Upgrade::isNewerVersion(const QString& current) const
{
    // A part that is missing, or no number, counts as 0.
    const QStringList offered = m_version.split('.');
    const QStringList running = current.split('.');
    for (int i = 0; i < qMax(offered.size(), running.size()); ++i) {
        if (offered.value(i).toInt() != running.value(i).toInt())
            return offered.value(i).toInt() > running.value(i).toInt();
    }
    return false;
}

void Upgrade::onCheckFailed()
{
    m_checking = false;
    if (std::exchange(m_cancelled, false) || std::exchange(m_silent, false))
        return;
    emit sOverCheckdlg();
    UpgradeNetFailDlg().exec();
}

void Upgrade::onNeedUpgrade()
{
    emit sOverCheckdlg();
    if (std::exchange(m_cancelled, false))
        return;
    if (m_forceUpdate)
        offer<UpgradeForce10Dlg>(m_version, m_remark);
    else
        offer<Upgrade10Dlg>(m_version, m_remark);
}

void Upgrade::onNotNeedUpgrade()
{
    emit sOverCheckdlg();
    StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    const bool cancelled = std::exchange(m_cancelled, false);
    const bool silent = std::exchange(m_silent, false);
    if ((cancelled || silent) && !manager->getFirstShowUpgradeSuccessDialog())
        return;
    manager->setFirstShowUpgradeSuccessDialog(false);
    UpgradeLatestVersion().exec();
}

void Upgrade::centerOnDialogParent(QWidget* window)
{
    if (const QWidget* parent = StdUpgradeMgr::getInstance()->getShowDialogParent()) {
        const QSize slack = parent->size() - window->size();
        window->move(parent->geometry().topLeft() + QPoint(slack.width() / 2, slack.height() / 2));
    }
}

void Upgrade::offerDownloadPage(QPushButton* link)
{
    const QString page = StdUpgradeMgr::getInstance()->getIntallerDownloadWebUrlWin();
    link->setVisible(!page.isEmpty());
    connect(link, &QPushButton::clicked, link, [page] { platform::open_web_address(page); });
}
