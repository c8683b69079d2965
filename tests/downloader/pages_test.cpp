// The streaming page and its lists, as a user meets them.

#include "downloader/DownloadedListItemWidget.h"
#include "downloader/DownloadedMenu.h"
#include "downloader/DownloadingListItemWidget.h"
#include "downloader/ReportAnIssue.h"
#include "downloader/StdDeleteFileQuestionDialog.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/download_frame.h"
#include "downloader/download_guid.h"
#include "downloader/download_tip_widget.h"
#include "tests/downloader/download_fixture.h"
#include "tests/support/messages.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "utils/clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

using namespace AVDownloader;
using namespace support;

namespace {

class pages : public download_fixture
{
protected:
    void SetUp() override
    {
        download_fixture::SetUp();
        open_page();
    }

    /// A fresh page, as after a restart.
    void open_page()
    {
        window = std::make_unique<QWidget>();
        (new download_frame(window.get()))->resize(840, 512);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), patience_ms));
    }

    template <typename Widget = QLabel>
    Widget* find(const QString& name = {}) const
    {
        return window->findChild<Widget*>(name);
    }
    QString text(const QString& label) const { return find(label)->text(); }
    void click(const QString& button) const { find<QPushButton>(button)->click(); }

    template <typename Row>
    QVector<Row*> rows(const QString& list) const
    {
        return DownloadRow::rowsOf<Row>(find<QListWidget>(list));
    }
    auto running_rows() const { return rows<DownloadingListItemWidget>("downloading_tab"); }
    auto video_rows() const { return rows<DownloadedListItemWidget>("vListwidget"); }

    void download(const QString& addresses) const
    {
        find<QTextEdit>()->setPlainText(addresses);
        click("btn_download");
    }

    /// A record that needs no engine: unfinished, with its whole file in place.
    LibraryItemPtr add_record(const QString& title, const QString& thumbnail = {})
    {
        LibraryItem item;
        item.title = title;
        item.source_url = "http://a.example/" + title;
        item.filetype = FILE_DOWNLOADING_VIDEO;
        item.snapshot = thumbnail;
        item.downloading_path = storage.filePath(title);
        write_file(item.downloading_path, "media");
        return manager()->insertLibrary(item);
    }
    LibraryItemPtr add_finished(const QString& title)
    {
        return manager()->archiveLibraryItem(add_record(title)->fileId);
    }

    /// Runs `action`, lets `answer` deal with the modal dialog that it opens, and returns that dialog's texts.
    static QStringList with_dialog(const std::function<void()>& action, const std::function<void(QDialog*)>& answer)
    {
        QStringList texts;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                for (const QLabel* label : dialog->findChildren<QLabel*>())
                    texts << label->text();
                answer(dialog);
            }
        });
        poll.start(10);
        action();
        EXPECT_TRUE(wait_until([&] { return !poll.isActive(); }));
        return texts;
    }

    DownloadedMenu* open_menu() const
    {
        video_rows().first()->findChild<QPushButton*>("btnShowMenu")->click();
        return window->findChildren<DownloadedMenu*>().last();
    }

    std::unique_ptr<QWidget> window;
};

TEST_F(pages, a_download_goes_from_the_address_box_through_both_lists)
{
    const message_catcher log;
    const QString good = serve_clip();
    download(good + '\n' + server.url("/missing.mp4") + '\n' + good);
    ASSERT_EQ(running_rows().size(), 2);
    EXPECT_TRUE(running_rows().first()->isVisible());
    EXPECT_EQ(text("downloadingStatus"), "Waiting in queue");
    EXPECT_TRUE(find("downloadingQuality")->isHidden());

    ASSERT_TRUE(wait_until([&] { return video_rows().size() == 1; }, patience_ms));
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](QWidget* each) {
        return qobject_cast<download_tip_widget*>(each) && each->isVisible();
    }));
    EXPECT_TRUE(find("badge")->isVisible());
    EXPECT_EQ((QStringList{text("lblFileName"), text("lblQuality"), text("lblDuration"), text("lblFormat"),
                           text("lab_video_cnt")}),
              (QStringList{"my clip", "720P", "01:15", "MP4", "Video (1)"}));

    ASSERT_EQ(running_rows().size(), 1);
    DownloadingListItemWidget* failed = running_rows().first();
    ASSERT_TRUE(wait_until([&] { return failed->progressState() == PROGRESS_FAILED; }, patience_ms));
    auto* status = failed->findChild<QLabel*>("downloadingStatus");
    EXPECT_EQ(status->text(), "Error Code(404): HTTP FILE NOT FOUND <u>Report</u>\u00a0>");
    QTest::mouseClick(status, Qt::LeftButton);
    ASSERT_TRUE(find<ReportAnIssue>());
    EXPECT_TRUE(find<ReportAnIssue>()->infoText().endsWith("/missing.mp4\nFormat: MP4\nQuality: Best"));
    find<ReportAnIssue>()->reject();

    failed->findChild<QPushButton*>("download_erase_btn")->click();
    EXPECT_TRUE(manager()->downloadingItems().isEmpty());
    EXPECT_FALSE(find<QPushButton>("btn_delete")->isEnabled());
    click("btn_recorded");
    EXPECT_TRUE(find<QPushButton>("btn_delete")->isEnabled());
    EXPECT_FALSE(find("badge")->isVisible());

    // Neither what was typed nor what the download engine answered is in the log.
    EXPECT_FALSE(log.text().contains(server.url())) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains("missing.mp4"));
    EXPECT_FALSE(log.text().contains('{')) << log.text().toStdString();
}

TEST(download_tip, stays_up_for_its_whole_five_seconds)
{
    const auto tips = [] {
        QSet<QWidget*> found;
        for (QWidget* each : QApplication::topLevelWidgets()) {
            if (qobject_cast<download_tip_widget*>(each))
                found << each;
        }
        return found;
    };
    // Those of earlier downloads first go.
    ASSERT_TRUE(wait_until([&] { return tips().isEmpty(); }, 15000));

    // Tips opened at scattered moments, so that a timer that rounds its deadline is caught early at least once.
    QElapsedTimer clock;
    clock.start();
    QList<qint64> lasted;
    const QObject watch; // ends the connections with the test
    constexpr int opened = 10;
    for (int i = 0; i < opened; ++i) {
        QTimer::singleShot(i * 101, &watch, [&] {
            const QSet<QWidget*> before = tips();
            const qint64 from = clock.elapsed();
            download_tip_widget::show_at_corner();
            for (QWidget* tip : tips() - before)
                QObject::connect(tip, &QObject::destroyed, &watch, [&, from] { lasted << clock.elapsed() - from; });
        });
    }
    ASSERT_TRUE(wait_until([&] { return lasted.size() == opened; }, 15000));
    for (const qint64 ms : lasted) {
        EXPECT_GE(ms, 5000);
        EXPECT_LT(ms, 7000);
    }
}

/// A download whose page is read and whose video is not there.
class failed_download : public pages
{
protected:
    void SetUp() override
    {
        pages::SetUp();
        support::http_response page("<html><body><video src=\"/gone.mp4\"></video></body></html>");
        page.headers["Content-Type"] = "text/html";
        server.route("/page.html", page);
        // The page keeps the choice of an earlier download; this one is for the first format, as a user picks it.
        auto* format = find<QComboBox>("com_format");
        for (int up = format->currentIndex(); up > 0; --up)
            QTest::keyClick(format, Qt::Key_Up);
        ASSERT_EQ(format->currentText(), "MP4");
        find<QComboBox>("com_quality")->setCurrentText("Best");
        download(server.url("/page.html"));
        ASSERT_EQ(running_rows().size(), 1);
        failed = running_rows().first();
        ASSERT_TRUE(wait_until([&] { return failed->progressState() == PROGRESS_FAILED; }, patience_ms));
    }

    DownloadingListItemWidget* failed = nullptr;
};

TEST_F(failed_download, its_report_names_the_quality_chosen)
{
    ASSERT_FALSE(manager()->downloadingItems().first()->download_url.isEmpty()); // the page was read

    QTest::mouseClick(failed->findChild<QLabel*>("downloadingStatus"), Qt::LeftButton);
    ASSERT_TRUE(find<ReportAnIssue>());
    EXPECT_TRUE(find<ReportAnIssue>()->infoText().endsWith("\nFormat: MP4\nQuality: Best"))
        << qPrintable(find<ReportAnIssue>()->infoText());
    find<ReportAnIssue>()->reject();
}

TEST_F(failed_download, its_row_speaks_the_language_of_the_interface)
{
    const auto* status = failed->findChild<QLabel*>("downloadingStatus");
    ASSERT_TRUE(wait_until([&] { return status->text().contains("404"); }));
    const QString english = status->text();
    EXPECT_EQ(english, "Error Code(404): HTTP FILE NOT FOUND <u>Report</u>\u00a0>");

    for (const char* language : {"German", "French", "Polish"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QString(":/ts/lang_%1.qm").arg(language)));
        QApplication::installTranslator(&catalogue);
        EXPECT_TRUE(wait_until([&] { return status->text() != english; }));
        EXPECT_TRUE(status->text().contains("404")) << qPrintable(status->text());
        for (const char* word : {"Error Code", "FILE", "FOUND", "Report"})
            EXPECT_FALSE(status->text().contains(word)) << qPrintable(status->text());
        QApplication::removeTranslator(&catalogue);
        EXPECT_TRUE(wait_until([&] { return status->text() == english; }));
    }
}

TEST_F(pages, says_when_the_download_engine_is_missing)
{
    EXPECT_TRUE(find("engine_missing")->isHidden());

    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", "/nonexistent");
    open_page();
    EXPECT_TRUE(find("engine_missing")->isVisible());
    EXPECT_TRUE(text("engine_missing").contains("yt-dlp is not installed"));
}

TEST_F(pages, only_the_row_under_the_pointer_shows_its_percentage_also_after_a_scroll_and_a_leave)
{
    for (int i = 1; i <= 6; ++i)
        add_record(QString("clip %1").arg(i));
    click("btn_recording");
    ASSERT_EQ(running_rows().size(), 6);
    auto* list = find<QListWidget>("downloading_tab");
    const QPoint spot(list->viewport()->width() / 2, 60);
    const auto shown = [&] {
        QStringList orders;
        for (const DownloadingListItemWidget* row : running_rows()) {
            if (row->findChild<QLabel*>("vesk_progesstxt")->isVisible())
                orders << row->findChild<QLabel*>("lab_order")->text();
        }
        return orders;
    };

    QCursor::setPos(list->viewport()->mapToGlobal(spot));
    ASSERT_TRUE(wait_until([&] { return shown() == QStringList{"01"}; })) << shown().join(' ').toStdString();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const auto rows = running_rows();
    const auto under =
        std::find_if(rows.begin(), rows.end(), [&](const auto* row) { return row->geometry().contains(spot); });
    ASSERT_NE(under, rows.end());
    const QString expected = (*under)->findChild<QLabel*>("lab_order")->text();
    ASSERT_NE(expected, "01");
    EXPECT_TRUE(wait_until([&] { return shown() == QStringList{expected}; })) << shown().join(' ').toStdString();

    // Straight out of the window, with no move over the row first.
    QCursor::setPos(window->frameGeometry().bottomRight() + QPoint(40, 40));
    EXPECT_TRUE(wait_until([&] { return shown().isEmpty(); })) << shown().join(' ').toStdString();
}

TEST_F(pages, pause_all_and_start_all_keep_the_choice_of_format)
{
    auto* format = find<QComboBox>("com_format");
    QTest::keyClick(format, Qt::Key_Down);
    find<QComboBox>("com_quality")->setCurrentText("High");
    download(serve_clip());
    const LibraryItemPtr item = manager()->downloadingItems().first();
    EXPECT_EQ(item->quality, 256);

    click("downloading_pauseallBtn");
    EXPECT_EQ(text("downloadingStatus"), "Paused");
    open_page();
    EXPECT_EQ(find<QComboBox>("com_format")->currentText(), "MP3");
    EXPECT_EQ(find<QComboBox>("com_quality")->currentText(), "High");
    click("downloading_startallBtn");
    ASSERT_TRUE(finishes(item));
    EXPECT_EQ(text("lab_audio_cnt"), "Audio (1)");
    EXPECT_TRUE(find("lblQuality")->isHidden());
}

TEST_F(pages, a_new_language_renames_the_sound_qualities_and_keeps_the_choice)
{
    struct german : QTranslator {
        QString translate(const char*, const char* source, const char*, int) const override
        {
            return QString(source) == "Low" ? "Niedrig" : QString();
        }
        bool isEmpty() const override { return false; }
    } translator;
    QTest::keyClick(find<QComboBox>("com_format"), Qt::Key_Down);
    auto* quality = find<QComboBox>("com_quality");
    quality->setCurrentText("Low");

    QApplication::installTranslator(&translator);
    EXPECT_TRUE(wait_until([&] { return quality->currentText() == "Niedrig"; }));
    EXPECT_EQ(quality->currentData().toInt(), 128);
    QApplication::removeTranslator(&translator);
    EXPECT_TRUE(wait_until([&] { return quality->currentText() == "Low"; }));
}

TEST_F(pages, the_address_box_takes_copied_addresses_as_plain_text)
{
    auto* box = find<QTextEdit>();
    emit clipboard::instance()->sig_clipboard_change("  http://a.example/<b>x</b> \n");
    emit clipboard::instance()->sig_clipboard_change("no address");
    EXPECT_EQ(box->toPlainText(), "http://a.example/<b>x</b>");
    EXPECT_TRUE(find<QPushButton>("btn_download")->isEnabled());

    QApplication::clipboard()->setText("hello");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), "hello");
    EXPECT_FALSE(find<QPushButton>("btn_download")->isEnabled());
    EXPECT_TRUE(find<QWidget>("invalid_wgt")->isVisible());
}

TEST_F(pages, special_addresses_are_asked_about)
{
    const QString entry = server.url("/watch?v=1&list=2&index=3");
    const struct {
        QString addresses;
        const char* question;
        QDialog::DialogCode answer;
        int records;
    } cases[] = {
        {entry, "This video is in a playlist.", QDialog::Accepted, 0},
        {entry, "This video is in a playlist.", QDialog::Rejected, 1},
        {"https://www.youtube.com/playlist?list=1", "is for a playlist", QDialog::Rejected, 0},
        {"https://www.instagram.com/p/1", "requires login", QDialog::Accepted, 0},
        {entry + "\nhttps://www.instagram.com/p/1\n" + server.url("/plain"), "Due to various", QDialog::Accepted, 1},
    };
    for (const auto& each : cases) {
        const int before = running_rows().size();
        const QStringList texts =
            with_dialog([&] { download(each.addresses); }, [&](QDialog* dialog) { dialog->done(each.answer); });
        EXPECT_EQ(texts.filter(each.question).size(), 1) << each.question;
        EXPECT_EQ(running_rows().size() - before, each.records) << each.question;
    }
}

TEST_F(pages, a_search_looks_at_names_only_and_clearing_takes_hidden_rows_too)
{
    add_finished("my clip");
    add_finished("other");
    click("btn_recorded");
    auto* search = find<QLineEdit>("lineEdit");
    search->setText("CLIP");
    EXPECT_EQ(text("lab_video_cnt"), "Video (1)");

    search->setText("<i>mp4");
    QEvent language_change(QEvent::LanguageChange);
    QApplication::sendEvent(window.get(), &language_change);
    EXPECT_EQ(text("lab_video_cnt"), "Video (0)");
    EXPECT_TRUE(find("lab_search_result")->isVisible());
    EXPECT_TRUE(text("lab_search_result").contains("&lt;i&gt;mp4"));
    click("btn_icon");
    EXPECT_EQ(text("lab_video_cnt"), "Video (2)");
    EXPECT_EQ(video_rows().last()->findChild<QLabel*>("lab_order")->text(), "02");

    search->setText("other");
    with_dialog([&] { click("btn_delete"); }, &QDialog::accept);
    EXPECT_EQ(stored("video"), QStringList());
    EXPECT_FALSE(find<QPushButton>("btn_delete")->isEnabled());
}

TEST_F(pages, the_menu_copies_the_link_and_deletes_the_file_only_when_asked_to)
{
    add_finished("deleted");
    add_finished("kept");
    click("btn_recorded");
    open_menu()->findChild<QPushButton*>("downloadedMenuCopyLinkBtn")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "http://a.example/kept");

    for (const bool with_file : {false, true}) {
        with_dialog([&] { open_menu()->findChild<QPushButton*>("downloadedMenuDeleteBtn")->click(); },
                    [&](QDialog* dialog) {
                        QTest::keyClick(dialog, Qt::Key_Return);
                        EXPECT_TRUE(dialog->isVisible());
                        qobject_cast<StdDeleteFileQuestionDialog*>(dialog)->setCheckBoxChecked(with_file);
                        dialog->findChild<QPushButton*>("btnDelete")->click();
                    });
    }
    EXPECT_TRUE(video_rows().isEmpty());
    EXPECT_EQ(stored("video"), QStringList{"kept.mp4"});
}

TEST_F(pages, a_row_may_vanish_while_its_missing_file_is_reported)
{
    const LibraryItemPtr item = add_finished("gone");
    click("btn_recorded");
    const QPointer<QWidget> row = video_rows().first();
    QFile::remove(item->downloaded_path);

    // The tip runs an event loop of its own for 2 s, in which the clean-up takes the row.
    QString tip;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (const auto* toast = window->findChild<QDialog*>({}, Qt::FindDirectChildrenOnly))
            tip = toast->findChild<QLabel*>()->text();
    });
    poll.start(10);
    QTest::mouseDClick(row, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(tip, "The file has been deleted!");
    EXPECT_TRUE(wait_until([&] { return row.isNull(); }));
}

TEST_F(pages, a_thumbnail_is_cut_once_and_a_missing_one_is_not_asked_for_without_end)
{
    QBuffer picture;
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(&picture, "JPEG");
    server.route("/good.jpg", picture.data());

    const LibraryItemPtr good = add_record("good", server.url("/good.jpg?signature=1"));
    const LibraryItemPtr bad = add_record("bad", server.url("/bad.jpg"));
    const QString cached = snapshot_file_path(server.url("/good.jpg"));
    ASSERT_TRUE(wait_until([&] {
        emit manager()->sUpdateLibraryItem(good);
        emit manager()->sUpdateLibraryItem(bad);
        return QImage(cached).size() == QSize(480, 270) && server.requests("/bad.jpg").size() >= 3;
    }));
    run_events_for(500);
    EXPECT_EQ(server.requests("/good.jpg").size(), 1);
    EXPECT_EQ(server.requests("/bad.jpg").size(), 3);
    EXPECT_GT(find("downloadingSnapshot")->pixmap(Qt::ReturnByValue).toImage().pixelColor(70, 45).red(), 240);
}

TEST_F(pages, the_guide_gives_the_window_back_however_it_is_closed)
{
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* guide) { QTest::mouseClick(guide->childAt(848, 32), Qt::LeftButton); },
        [](QWidget* guide) { QTest::keyClick(guide, Qt::Key_Escape); },
        [](QWidget* guide) { guide->close(); },
    };
    for (const auto& close : ways) {
        click("btn_question");
        ASSERT_TRUE(find<mask_wgt>());
        close(find<download_guid>());
        EXPECT_TRUE(wait_until([&] { return !find<download_guid>() && !find<mask_wgt>(); }));
    }

    int steps = 0;
    for (QRect picture(0, 0, 880, 502); picture.width() > 24; picture = fold_step(picture, {}))
        ++steps;
    EXPECT_EQ(steps, 21);
}

} // namespace
