/*
 * Checks how the client configuration is fetched from a local HTTP server, and how the main window
 * shows the product page that it names. The fixture points the deployment settings at the server,
 * encrypted() makes answers that the client can read, and a QObject in place of the desktop's
 * browser collects the addresses the page manages to open.
 */
#include "main_frame/record_gmain.h"
#include "main_window/client_config.h"
#include "main_window/record_main_frame.h"
#include "platform/webview/QCefContext.h"
#include "scripted_user.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"
#include "utils/global_settings.h"

#include <QDesktopServices>

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {

// Before main() makes the application object.
const bool prepared = (QCefContext::prepare(), true);

constexpr auto path = "/cliconf/quelmo";
// 64 characters are configured, but AES-256 takes 32 bytes, so encrypted() uses only the first
// half. The client has to do the same to read the answer.
const QByteArray key = QByteArray("0123456789abcdef").repeated(2) + QByteArray(32, 'f');
const QByteArray iv = "fedcba9876543210";

/// The service's answer for a configuration.
QByteArray encrypted(const QByteArray& config)
{
    const auto bytes = [](const QByteArray& data) { return reinterpret_cast<const uchar*>(data.constData()); };
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one more block is room enough. For the 3 bytes of "[1]" the
    // update writes nothing and the final call 16, and only body + tail bytes are sent.
    QByteArray data(config.size() + EVP_MAX_BLOCK_LENGTH, 0);
    auto* out = reinterpret_cast<uchar*>(data.data());
    int body = 0;
    int tail = 0;
    EVP_EncryptInit(cipher.get(), EVP_aes_256_cbc(), bytes(key), bytes(iv));
    EVP_EncryptUpdate(cipher.get(), out, &body, bytes(config), config.size());
    EVP_EncryptFinal(cipher.get(), out + body, &tail);
    return R"({"data": ")" + data.left(body + tail).toBase64() + "\"}";
}

class browser : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }
};

class product_page : public testing::Test
{
protected:
    void SetUp() override
    {
        record_gmain::instance();
        global_settings::instance()->reset();
        set_deployment("account_url", server.url());
        set_deployment("client_config_key", key);
        set_deployment("client_config_iv", iv);
    }

    // The server ends with the fixture, so its address must not stay in the settings file.
    void TearDown() override { set_deployment("account_url", ""); }

    support::http_server server;
};

TEST_F(product_page, a_bad_or_late_answer_is_no_configuration)
{
    const QByteArray good = encrypted(R"({"productUrl": "https://example.com"})");
    support::http_response silent;
    silent.never = true;
    // In turn: a good body with an error status, empty data, 3 bytes that are no whole cipher
    // block, a JSON array where an object is needed, no JSON at all, and no answer, where the
    // fetch must give up by itself.
    for (const support::http_response& answer :
         {{good, 500}, {R"({"data": ""})"}, {R"({"data": "AAAA"})"}, {encrypted("[1]")}, {"<html>"}, silent}) {
        server.route(path, answer);
        EXPECT_TRUE(fetch_client_config().isEmpty()) << answer.body.constData();
    }
}

TEST_F(product_page, is_told_the_language_and_may_open_only_web_addresses)
{
    // The order matters: the file address and the key in other letter case are asked for first, so
    // the valid address can be the first one opened only if both were refused.
    support::http_response page(R"(<script>
        function ask(key, value) { CefViewClient.invokeMethod(JSON.stringify({key, value})); }
        function languageChange(code) {
            ask('open-outside-browser', 'file:///bin/sh');
            ask('Open-Outside-Browser', 'https://example.com/other-key');
            ask('open-outside-browser', 'https://example.com/' + code);
        }</script>)");
    page.headers["Content-Type"] = "text/html";
    server.route("/page", page);
    server.route(path, encrypted(R"({"productUrl": ")" + server.url("/page").toUtf8() + "\"}"));
    browser desktop;
    // The file scheme is caught as well, so that a wrongly allowed address would be recorded.
    for (const char* scheme : {"https", "file"})
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    global_settings::instance()->language = language_german;

    // Declared before the window, so that it is destroyed after it.
    const QCefContext context;
    record_main_frame window;
    window.show();
    const auto* button = window.findChild<QWidget*>("btn_product");
    // Checked before any wait, while no configuration can have been handled yet: the button
    // appears only with a product address.
    EXPECT_FALSE(button->isVisible());
    ASSERT_TRUE(support::wait_until([&] { return !desktop.opened.isEmpty(); }, 90000));
    EXPECT_EQ(desktop.opened.first(), "https://example.com/de");
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(server.requests(path).first().method, "POST");
}

} // namespace

#include "product_page_test.moc"
