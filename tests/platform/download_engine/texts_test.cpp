/*
 * Checks functions that turn one text into another: page addresses into links and back, decorated
 * addresses into requests, proxy settings into an address and subtitles into timed lyrics. The
 * tests share no state and compare literal inputs with exact results.
 */
#include "platform/download_engine/addresses.h"
#include "platform/download_engine/lyrics.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace veskmobileutil;

TEST(addresses, a_link_hides_semicolons_and_gives_the_page_back)
{
    // Holds a plain semicolon and an escaped one. The way back must keep them apart.
    const QString page = "https://example.com/a;b?c=%3B";
    EXPECT_FALSE(linkFromPage(page).contains(';'));
    EXPECT_EQ(pageFromLink(linkFromPage(page)), page);
    EXPECT_EQ(pageFromLink("www.example.com/v"), "http://www.example.com/v");
}

TEST(addresses, the_fields_of_a_decorated_address_are_read)
{
    // A quote starts a field and a star parts its name from its value. 128k is read as the number
    // 128, and the page keeps its %2F undecoded.
    const ParseRequest request =
        readDecoratedAddress(R"(http://a.example/v?x=%2F"quality*128k"type*music"subtitleLan*en"param*17)");
    EXPECT_EQ(request.media.page, "http://a.example/v?x=%2F");
    EXPECT_EQ(request.media.quality, 128);
    EXPECT_TRUE(request.media.audioOnly);
    EXPECT_EQ(request.subtitleLanguage, "en");
    EXPECT_EQ(request.param, "17");
}

TEST(addresses, lists_are_told_from_single_videos)
{
    for (const char* list : {"https://www.youtube.com/playlist?list=P", "www.youtube.com/@name/videos",
                             "https://m.youtube.com/results?search_query=a", "https://www.tiktok.com/@name"})
        EXPECT_TRUE(isListAddress(list)) << list;
    // A watch address stays a single video even with a list parameter, and notyoutube.com shows
    // that a matching end of the host name is not enough.
    for (const char* video : {"https://www.youtube.com/watch?v=a&list=P", "https://www.youtube.com/@name/live",
                              "https://www.tiktok.com/@name/video/1", "https://notyoutube.com/playlist"})
        EXPECT_FALSE(isListAddress(video)) << video;
}

TEST(addresses, proxy_credentials_are_escaped)
{
    // The first colon ends the user name, so the password is p@ss:word. Its @ must be escaped, or
    // the host would seem to start there.
    EXPECT_EQ(proxyAddress("proxy:3128", "me:p@ss:word").toEncoded(), "http://me:p%40ss:word@proxy:3128");
    EXPECT_EQ(proxyAddress("socks5h://proxy:1080", "").toEncoded(), "socks5h://proxy:1080");
}

TEST(lyrics, every_cue_becomes_one_timed_line)
{
    const QByteArray subtitles =
        "WEBVTT\r\n\r\n1\r\n00:01.500 --> 00:03.000 align:start\r\n<c>Salt</c> &amp;\r\npepper\r\n\r\n"
        "01:02:03.456 --> 01:02:04.000\r\nEnd";
    // Hours become minutes, 60 + 2 = 62, and 3.456 seconds are cut to 03.45, not rounded. The cue
    // number, settings and tags go, and the two lines of text are joined by a space.
    EXPECT_EQ(lyricsFromSubtitles(subtitles), "[00:01.50]Salt & pepper\n[62:03.45]End\n");
}
