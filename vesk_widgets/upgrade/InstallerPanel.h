#pragma once

#include <QWidget>

#include <memory>

class InstallerDownload;

namespace Ui {
class InstallerPanel;
}

/// What both download windows share: it fetches the installer, shows the progress, then starts the installer and quits.
class InstallerPanel : public QWidget
{
    Q_OBJECT

public:
    enum class State { Downloading, Failed, Completed };

    explicit InstallerPanel(QWidget* parent = nullptr);
    ~InstallerPanel() override;

    /// The installer's file name is put directly behind `pathPrefix`.
    void downloadInstaller(const QString& pathPrefix);
    /// Resumes a failed download, or starts the completed installer again.
    void tryAgain();
    /// Ends the transfer, and starts no installer from now on.
    void cancel();

    State state() const { return m_state; }

signals:
    void stateChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setState(State state);
    void onDownloading(qint64 downloadedSize, qint64 totoalSize);
    void onDownloadFinished();
    void runInstaller();

    std::unique_ptr<Ui::InstallerPanel> ui;
    std::unique_ptr<InstallerDownload> m_download;
    State m_state = State::Downloading;
};
