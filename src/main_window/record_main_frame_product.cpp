// The product page: a web page whose address comes from the client configuration.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_window/client_config.h"
#include "platform/desktop/shell.h"
#include "ui_common_component/web/CefViewWidget.h"
#include "utils/global_settings.h"
#include "utils/json_utils.h"

namespace {

QString web_language_code(int language)
{
    // The page also knows two languages that the program has no catalogue for.
    constexpr int japanese = 7;
    constexpr int portuguese = 10;
    static const QMap<int, QString> codes{
        {language_dutch, "nl"}, {language_french, "fr"}, {language_german, "de"}, {language_italian, "it"},
        {japanese, "ja"},       {language_polish, "pl"}, {portuguese, "pt"},      {language_spanish, "es"},
    };
    return codes.value(language, "en");
}

void on_web_message(const QString& text)
{
    const QJsonObject message = json_object_from_string(text);
    if (message["key"] == "open-outside-browser")
        platform::open_web_address(QUrl(message["value"].toString()));
}

} // namespace

void record_main_frame::load_product_page()
{
    const QString url = fetch_product_url();
    if (url.isEmpty())
        return;

    const QCefSetting setting;
    product_view = new CefViewWidget(url, &setting, ui->product_page);
    connect(product_view, &CefViewWidget::sLoadFinished, this, &record_main_frame::notify_web_language);
    connect(product_view, &CefViewWidget::sWebCall, this, &on_web_message);

    auto* layout = new QHBoxLayout(ui->product_page);
    layout->setContentsMargins({});
    layout->addWidget(product_view);
    ui->btn_product->show();
}

QString record_main_frame::fetch_product_url()
{
    return fetch_client_config().value("productUrl").toString();
}

void record_main_frame::notify_web_language()
{
    if (!product_view)
        return;
    const QString code = web_language_code(global_settings::instance()->language);
    product_view->runJavascript(QString("window.languageChange ('%1');").arg(code));
}
