#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DownloadGuidePanel;
}

/// What both download lists show while they are empty: two steps and a way back to the address page.
class DownloadGuidePanel : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadGuidePanel(QWidget* parent = nullptr);
    ~DownloadGuidePanel() override;

signals:
    void sig_go_home();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::DownloadGuidePanel> ui;
};
