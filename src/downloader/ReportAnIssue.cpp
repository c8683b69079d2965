#include "downloader/ReportAnIssue.h"
#include "ui_ReportAnIssue.h"

#include "downloader/download_request.h"
#include "platform/desktop/window_effects.h"
#include "ui_common_component/custom_wgt/LoadingWd.h"
#include "vesk_core/urls.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace {

constexpr int panelRadius = 16;

} // namespace

ReportAnIssue::ReportAnIssue(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::ReportAnIssue>())
{
    ui->setupUi(this);
    ui->label->setText(infoText());
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(this, ui->widget_center, panelRadius);

    m_loading = new LoadingWd(this);
    m_loading->move(rect().center() - m_loading->rect().center());
    m_loading->hide();

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnSubmit, &QPushButton::clicked, this, &ReportAnIssue::onBtnSubmitClicked);
    connect(&m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);
}

ReportAnIssue::~ReportAnIssue()
{
    m_network.disconnect(this);
}

void ReportAnIssue::setUrl(const QString& url)
{
    m_reportUrl = url;
}

void ReportAnIssue::setEmail(const QString& email)
{
    ui->emailLineEdit->setText(email);
}

void ReportAnIssue::setProductInfo(const QString& name, const QString& version, const QString& os)
{
    m_product = QString("%1 %2 %3").arg(name, os, version);
}

void ReportAnIssue::setIssueInfo(int errorCode, const QString& url, const QString& format, int quality)
{
    m_errorCode = errorCode;
    m_downloadUrl = url;
    m_format = format;
    m_quality = quality;
    ui->label->setText(infoText());
}

QString ReportAnIssue::infoText() const
{
    // What the report will hold, in the user's language; the report itself goes out in English.
    const QStringList lines{
        tr("Product: %1").arg(m_product),     tr("Os Version: %1").arg(QSysInfo::prettyProductName()),
        tr("ErrorCode: %1").arg(m_errorCode), tr("Url: %1").arg(m_downloadUrl),
        tr("Format: %1").arg(m_format),       tr("Quality: %1").arg(quality_name(m_format, m_quality))};
    return lines.join('\n');
}

QByteArray ReportAnIssue::requestBody() const
{
    const QJsonObject systemInfo{{"ErrorCode", m_errorCode},
                                 {"Os Version", QSysInfo::prettyProductName()},
                                 {"Product", m_product},
                                 {"Url", m_downloadUrl}};
    const auto field = [](const char* key, const QString& value) -> QByteArray {
        return key + ('=' + QUrl::toPercentEncoding(value));
    };
    const QByteArrayList fields{field("system_info", QJsonDocument(systemInfo).toJson().simplified()),
                                field("description", ui->questionTextEdit->toPlainText()),
                                field("email", ui->emailLineEdit->text()), field("format", m_format),
                                field("quality", QString::number(m_quality))};
    return fields.join('&');
}

void ReportAnIssue::onBtnSubmitClicked()
{
    ui->reportAnIssure_errorLabel->clear();
    if (ui->emailLineEdit->text().isEmpty()) {
        showFailure(tr("Email can't be empty."));
        return;
    }
    setSending(true);
    reportIssue();
}

void ReportAnIssue::reportIssue()
{
    const QByteArray body = requestBody();
    // The body holds what the user typed, which stays out of the log.
    qDebug("ReportAnIssue::reportIssue() = %s", qUtf8Printable(m_reportUrl));

    QNetworkRequest request(m_reportUrl);
    if (!request.url().isValid() || !is_url(m_reportUrl)) {
        showFailure();
        return;
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    m_network.post(request, body);
}

void ReportAnIssue::onNetworkFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        showFailure();
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    const QJsonValue code = QJsonDocument::fromJson(body)["code"];
    const bool accepted = code["error"] == "00000";
    qDebug("ReportAnIssue: the report was %s", accepted ? "taken" : "refused");
    if (!accepted) {
        showFailure(code["msg"].toString());
        return;
    }
    setSending(false);
    accept();
}

void ReportAnIssue::setSending(bool sending)
{
    ui->btnSubmit->setEnabled(!sending);
    m_loading->setVisible(sending);
}

void ReportAnIssue::showFailure(const QString& message)
{
    setSending(false);
    ui->reportAnIssure_errorLabel->setText(message.isEmpty() ? tr("Network error. Please try again.") : message);
}
