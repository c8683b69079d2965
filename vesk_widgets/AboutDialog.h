#pragma once

#include "vesk_widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class AboutDialog;
}

/// The About box. exec() always answers Rejected; the caller then reads m_bCheckUpdate.
class VESK_WIDGETS_EXPORT AboutDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    void setAppName(const QString& name);
    void setAppVersion(const QString& version);
    void setUpgradeDate(const QString& date);
    void setAppLogo(const QPixmap& logo);

    bool m_bCheckUpdate = false; ///< Whether "Check for Updates >" closed the box.

public slots:
    void onCloseClicked() { close(); }
    void onCheckUpdateBtnClicked();

signals:
    /// Just before the box closes.
    void sCheckUpdate();

protected:
    /// What differs between the layouts of the box.
    struct Look {
        QSize size;
        QMargins margins;
        int closeButtonTop;
        QString styleSheet;
    };

    AboutDialog(const Look& look, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
};
