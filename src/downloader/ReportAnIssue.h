#pragma once

#include <QDialog>
#include <QNetworkAccessManager>

#include <memory>

class LoadingWd;

namespace Ui {
class ReportAnIssue;
}

/// The form that reports a failed download to the feedback service. It is accepted once the service has the report.
class ReportAnIssue : public QDialog
{
    Q_OBJECT

public:
    explicit ReportAnIssue(QWidget* parent = nullptr);
    ~ReportAnIssue() override;

    /// Where the report is posted.
    void setUrl(const QString& url);
    void setEmail(const QString& email);
    /// Call it before setIssueInfo(), which shows both.
    void setProductInfo(const QString& name, const QString& version, const QString& os);
    void setIssueInfo(int errorCode, const QString& url, const QString& format, int quality);

    QString infoText() const;

private:
    void onBtnSubmitClicked();
    void onNetworkFinished(QNetworkReply* reply);

    QByteArray requestBody() const;
    void reportIssue();
    void setSending(bool sending);
    /// Goes back to editing. Without a message, it is that of a network error.
    void showFailure(const QString& message = {});

    std::unique_ptr<Ui::ReportAnIssue> ui;
    LoadingWd* m_loading;
    int m_errorCode = 0;
    QString m_downloadUrl;
    QString m_format;
    int m_quality = 0;
    QString m_product;
    QString m_reportUrl;
    QNetworkAccessManager m_network;
};
