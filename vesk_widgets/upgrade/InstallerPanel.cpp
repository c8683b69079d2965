#include "vesk_widgets/upgrade/InstallerPanel.h"
#include "ui_InstallerPanel.h"

#include "vesk_widgets/upgrade/InstallerDownload.h"
#include "vesk_widgets/upgrade/StdUpgradeMgr.h"
#include "vesk_widgets/upgrade/Upgrade.h"

#include <QProcess>
#include <QTimer>

namespace {

constexpr qint64 leastPercentShown = 5;
constexpr int installDelayMs = 100;

} // namespace

InstallerPanel::InstallerPanel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::InstallerPanel>())
{
    ui->setupUi(this);
    Upgrade::offerDownloadPage(ui->clickHereDownloadBtn);
}

InstallerPanel::~InstallerPanel() = default;

void InstallerPanel::downloadInstaller(const QString& pathPrefix)
{
    const StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    m_download = std::make_unique<InstallerDownload>(
        manager->getIntallerDownloadUrlWin(), manager->installerPath(pathPrefix), Upgrade::instance()->getSha256());
    connect(m_download.get(), &InstallerDownload::progress, this, &InstallerPanel::onDownloading);
    connect(m_download.get(), &InstallerDownload::finished, this, &InstallerPanel::onDownloadFinished);
    connect(m_download.get(), &InstallerDownload::failed, this, [this] { setState(State::Failed); });
    tryAgain();
}

void InstallerPanel::tryAgain()
{
    if (!m_download)
        return;
    if (m_state == State::Completed)
        return runInstaller();
    setState(State::Downloading);
    m_download->start();
}

void InstallerPanel::cancel()
{
    m_download.reset();
}

void InstallerPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void InstallerPanel::setState(State state)
{
    m_state = state;
    ui->stackedWidget->setCurrentWidget(state == State::Completed ? ui->page_end : ui->page_start);
    ui->progressLabel->setVisible(state != State::Failed);
    ui->failedLabel->setVisible(state == State::Failed);
    emit stateChanged();
}

void InstallerPanel::onDownloading(qint64 downloadedSize, qint64 totoalSize)
{
    const int percent =
        totoalSize > 0 ? qBound<qint64>(leastPercentShown, 100 * downloadedSize / totoalSize, 100) : 100;
    ui->progressLabel->setText(QString::number(percent) + '%');
    ui->progressBar->setValue(percent);
}

void InstallerPanel::onDownloadFinished()
{
    setState(State::Completed);
    QTimer::singleShot(installDelayMs, m_download.get(), [this] { runInstaller(); });
}

void InstallerPanel::runInstaller()
{
    // The host may handle events while it saves its work, so this panel can be gone afterwards.
    const QString path = m_download->path();
    const QPointer<InstallerDownload> wanted = m_download.get();
    emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
    if (wanted && QProcess::startDetached(path, {}))
        QCoreApplication::quit();
}
