#include "tests/support/wait.h"
#include "vesk_core/QAESEncryption.h"
#include "vesk_core/network_errors.h"
#include "vesk_core/parse_json.h"
#include "vesk_core/system_proxy.h"
#include "vesk_core/text_format.h"
#include "vesk_core/urls.h"

#include <QScopeGuard>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(texts, are_formatted)
{
    const std::pair<QString, QString> cases[] = {
        {format_size_string(0, true), "--"},
        {format_size_string(-5, false), "-5B"},
        {format_size_string(1023, true), "1023B"},
        {format_size_string(1048575, true), "1024.00KB"},
        {format_size_string(1048576, true), "1.00MB"},
        {format_size_string(5LL << 30, true), "5.00GB"},
        {format_duration_string(-1), "00:00"},
        {format_duration_string(3599), "59:59"},
        {format_duration_string(360000), "100:00:00"},
        {format_duration_string_use_hms(61), "01m01s"},
        {format_duration_string_use_hms(3661), "01h01m01s"},
        {format_path_name_string("  a  b/c_d  "), "a b c d"},
        {format_search_text("a*b  <c>"), "ab c"},
        {format_sqlite_text("it's"), "it''s"},
        {format_dir_path("C:\\Videos"), "C:/Videos/"},
        {format_dir_path(""), ""},
        {favicon_url("https://example.com/a/b"), "https://example.com/favicon.ico"},
        {favicon_url("http://example.com"), "http://example.com/favicon.ico"},
        {favicon_url("example"), ""},
        {getNetworkErrorCodeMessage(404), "HTTP FILE NOT FOUND"},
        {getNetworkErrorCodeMessage(97), "UNKNOWN"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    EXPECT_EQ(str_to_time("1:2:3:4"), 223384);
    EXPECT_EQ(str_to_time("x:45"), 45);
}

TEST(texts, a_long_name_is_cut_between_characters)
{
    const QString emoji = "🎬";
    EXPECT_EQ(format_path_name_string(QString(200, 'a')), QString(128, 'a'));
    EXPECT_EQ(format_path_name_string(QString("録").repeated(128)), QString("録").repeated(76));
    EXPECT_EQ(format_path_name_string(emoji.repeated(100)), emoji.repeated(57));
    EXPECT_EQ(format_path_name_string(QString(127, 'a') + emoji), QString(127, 'a'));
}

TEST(texts, a_tooltip_shows_markup_as_characters)
{
    QTextDocument document;
    document.setHtml(format_tooltip_text("<b>x</b> &amp;"));
    EXPECT_EQ(document.toPlainText(), "<b>x</b> &amp;");
}

TEST(texts, an_address_is_known_by_its_start)
{
    EXPECT_TRUE(is_url(" HTTPS://example.com/~ü\n"));
    EXPECT_TRUE(is_url("www.example"));
    EXPECT_FALSE(is_url("https://example.com more"));
    EXPECT_FALSE(is_url("https://"));
    EXPECT_TRUE(contains_url("https://example.com more"));
    EXPECT_FALSE(contains_url("see https://example.com"));
}

TEST(texts, json_of_the_wrong_kind_leaves_the_output_alone)
{
    QJsonObject object;
    ASSERT_EQ(parse_json(QString(R"({"a":1})") + QChar(0) + "rest", &object), 0);
    for (const char* wrong : {"", "[1]", "{"})
        EXPECT_EQ(parse_json(wrong, &object), -1) << wrong;
    EXPECT_EQ(object["a"].toInt(), 1);

    QJsonArray array;
    EXPECT_EQ(parse_json_array("[1,2]", &array), 0);
    EXPECT_EQ(parse_json_array("{}", &array), -1);
    EXPECT_EQ(array.size(), 2);
}

TEST(aes, decrypts_what_openssl_encrypted)
{
    using aes = QAESEncryption;
    // printf 'a secret of two blocks' | openssl enc -aes-256-cbc -K <the first 32 key bytes> -iv <the IV>
    const QByteArray data = QByteArray::fromHex("32bfc74a4b2c1600ed5418acba0f0afd68b61f3140c3f107076396586635b0a8");
    const QByteArray key = QByteArray("0123456789abcdef").repeated(2) + QByteArray(32, 'x');
    const QByteArray iv = "fedcba9876543210";

    const QByteArray padded = aes::Decrypt(aes::AES_256, aes::CBC, data, key, iv, aes::ISO);
    EXPECT_EQ(padded.size(), 32);
    EXPECT_EQ(aes::RemovePadding(padded, aes::PKCS7), "a secret of two blocks");

    EXPECT_TRUE(aes::Decrypt(aes::AES_256, aes::CBC, data, key, iv + '0').isEmpty());
    EXPECT_TRUE(aes::Decrypt(aes::AES_256, aes::CBC, data, key.left(31), iv).isEmpty());
    EXPECT_TRUE(aes::Decrypt(aes::AES_256, aes::CBC, data.chopped(1), key, iv).isEmpty());
    EXPECT_EQ(aes::RemovePadding("ab\xF0", aes::PKCS7), "ab\xF0");
}

TEST(proxy, comes_from_the_environment_and_its_password_is_not_logged)
{
    static QString log;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { log += line; });
    const auto restore = qScopeGuard([&] { qInstallMessageHandler(previous); });
    qunsetenv("no_proxy");
    qunsetenv("http_proxy");
    qputenv("https_proxy", "socks5://u:sesame@host:1080");

    QString server;
    QString credentials;
    EXPECT_TRUE(system_proxy_server(server, credentials));
    EXPECT_EQ(server, "socks5h://host:1080");
    EXPECT_EQ(credentials, "u:sesame");
    EXPECT_TRUE(log.contains(server));
    EXPECT_FALSE(log.contains("sesame"));

    qunsetenv("https_proxy");
    EXPECT_FALSE(system_proxy_server(server, credentials));
    EXPECT_EQ(server + credentials, "");
}
