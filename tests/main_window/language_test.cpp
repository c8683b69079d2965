// A language switch re-translates every window that is open at the time.

#include "downloader/ReportAnIssue.h"
#include "home_page.h"
#include "image_drawer/pin_canvas.h"
#include "main_frame/interface_language.h"
#include "main_frame/record_gmain.h"
#include "main_window/account_config.h"
#include "main_window/record_main_frame.h"
#include "record_file_manage/record_file_manage.h"
#include "record_music_frame/record_webcam_frame.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "record_setting/record_setting.h"
#include "record_task/record_task_item.h"
#include "record_task/record_task_list.h"
#include "record_window_frame/window_preview_main_frame.h"
#include "tests/support/files.h"
#include "tests/support/http_server.h"
#include "tests/support/shown.h"
#include "tests/support/wait.h"
#include "ui_common_component/custom_wgt/custom_combox.h"
#include "vesk_user/UserManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

/// One text that a widget shows, with the widget's name and what kind of text it is.
struct shown_text {
    QString where;
    QString text;
    bool is_item = false; ///< an entry of a list, which may be data such as a device name
    QString line() const { return where + ": " + text; }
};

QList<shown_text> texts_of(const QWidget* window)
{
    QList<shown_text> texts;
    const auto add = [&texts](const QObject* widget, const QString& kind, const QString& text, bool is_item = false) {
        if (!text.isEmpty())
            texts.append({widget->objectName() + " " + kind, text, is_item});
    };
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        add(widget, "tip", widget->toolTip());
        if (widget->isWindow())
            add(widget, "title", widget->windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(widget, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(widget, "text", button->text());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            add(widget, "hint", edit->placeholderText());
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int row = 0; row < box->count(); ++row)
                add(widget, "item", box->itemText(row), true);
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(widget, "tab", tabs->tabText(tab));
        }
    }
    return texts;
}

QStringList lines_of(const QWidget* window)
{
    QStringList lines;
    for (const shown_text& text : texts_of(window))
        lines.append(text.line());
    return lines;
}

/// The class names under which the program's texts can be translated. A tool tip is a window of its own, so the
/// class that sets its text is found in another window.
QStringList contexts_of_all_windows()
{
    QStringList contexts{"QObject"};
    QList<const QWidget*> widgets;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        widgets.append(window);
        for (const QWidget* child : window->findChildren<QWidget*>())
            widgets.append(child);
    }
    for (const QWidget* widget : widgets) {
        for (const QMetaObject* type = widget->metaObject(); type; type = type->superClass()) {
            const QString name = type->className();
            if (!contexts.contains(name))
                contexts << name << name + "Class";
        }
    }
    return contexts;
}

/// The texts that a switch left as they were although the installed catalogues translate them. List entries are
/// left out: many are names of devices or stored values, which stay as they are.
QStringList left_untranslated(const QWidget* window, const QStringList& before)
{
    const QStringList contexts = contexts_of_all_windows();
    QStringList left;
    for (const shown_text& shown : texts_of(window)) {
        if (shown.is_item || !before.contains(shown.line()))
            continue;
        for (const QString& context : contexts) {
            const QString translated = QCoreApplication::translate(context.toUtf8(), shown.text.toUtf8());
            if (translated != shown.text) {
                left.append(shown.line() + " (" + translated + ")");
                break;
            }
        }
    }
    return left;
}

/// The lines of one list that the other lacks, for a readable failure.
QStringList only_in(const QStringList& one, const QStringList& other)
{
    QStringList missing;
    for (const QString& line : one) {
        if (!other.contains(line))
            missing.append(line);
    }
    return missing;
}

std::unique_ptr<pin_canvas> make_pinned_screenshot()
{
    QPixmap picture(320, 200);
    picture.fill(Qt::darkCyan);
    return std::make_unique<pin_canvas>(picture);
}

class language_switch : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(open_home_page()); }

    void TearDown() override
    {
        controller->change_language(language_english);
        controller->change_frame(frame_home);
    }

    /// Returns once the windows have heard of the switch, before any timer runs: what they show then is what the
    /// switch left them with, however busy the machine is.
    void switch_to(language_id language) const
    {
        controller->change_language(language);
        QCoreApplication::sendPostedEvents();
    }

    record_gmain* controller = record_gmain::instance();
};

TEST_F(language_switch, re_translates_every_page_and_every_window_beside_the_main_window)
{
    const std::unique_ptr<pin_canvas> pinned = make_pinned_screenshot();
    pinned->show();
    for (int page : {frame_home, frame_screen, frame_window, frame_audio, frame_streaming}) {
        controller->change_frame(page);
        support::run_events_for(50);
        // The screen page's frame, size bar and camera preview are windows of their own.
        QList<std::pair<QPointer<QWidget>, QStringList>> english;
        for (QWidget* window : QApplication::topLevelWidgets())
            english.append({window, lines_of(window)});
        const QStringList main_english = lines_of(controller->main_frame());

        switch_to(language_german);
        EXPECT_NE(lines_of(controller->main_frame()), main_english) << page;
        for (const auto& [window, before] : english) {
            if (window) {
                EXPECT_EQ(left_untranslated(window, before), QStringList())
                    << page << " " << window->metaObject()->className();
            }
        }

        switch_to(language_english);
        // Nothing of the German is left over either.
        EXPECT_EQ(only_in(lines_of(controller->main_frame()), main_english), QStringList()) << page;
    }
}

TEST_F(language_switch, a_pinned_screenshot_shows_what_one_made_in_the_new_language_shows)
{
    const std::unique_ptr<pin_canvas> open = make_pinned_screenshot();
    open->show();
    support::run_events_for(50);
    switch_to(language_german);
    EXPECT_EQ(lines_of(open.get()), lines_of(make_pinned_screenshot().get()));
}

/// Texts of ours that are shown in English although the installed catalogues translate them, and labels whose text
/// does not fit them.
QStringList english_or_cut(const QWidget* window)
{
    const QStringList contexts = contexts_of_all_windows();
    QStringList wrong;
    // List entries count too, but for the names of devices, which are no texts of ours.
    QMap<QString, QString> devices;
    for (const char* source : {microphone_source_id, speaker_source_id})
        obs_manage::instance()->get_audio_devices(source, &devices);
    for (const shown_text& shown : texts_of(window)) {
        if (shown.is_item && devices.contains(shown.text))
            continue;
        for (const QString& context : contexts) {
            const QString translated = QCoreApplication::translate(context.toUtf8(), shown.text.toUtf8());
            if (translated != shown.text) {
                wrong.append(shown.line() + " (" + translated + ")");
                break;
            }
        }
    }
    for (const auto* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(window) || label->wordWrap() || text.isEmpty() || Qt::mightBeRichText(text))
            continue;
        if (label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
            wrong.append(label->objectName() + " cut: " + text);
    }
    // A check box does not wrap its text: a break in it is wanted only where the text would not fit on one line.
    for (const auto* box : window->findChildren<QCheckBox*>()) {
        const QString text = box->text();
        if (!box->isVisibleTo(window) || !text.contains('\n'))
            continue;
        QStyleOptionButton option;
        option.initFrom(box);
        const int room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
        if (box->fontMetrics().horizontalAdvance(QString(text).replace('\n', ' ')) <= room)
            wrong.append(box->objectName() + " broken needlessly: " + text);
    }
    // A list shows its choice whole, but for a device's name, which may be of any length.
    for (const auto* box : window->findChildren<custom_combox*>()) {
        if (box->isVisibleTo(window) && !devices.contains(box->currentText()) &&
            box->shown_text() != box->currentText())
            wrong.append(box->objectName() + " shortened: " + box->currentText());
    }
    return wrong;
}

TEST_F(language_switch, each_language_shows_its_own_texts_and_none_is_cut)
{
    for (const language_id language : {language_english, language_german, language_french, language_spanish,
                                       language_italian, language_dutch, language_polish}) {
        switch_to(language);
        const auto judge_shown = [language](const QWidget* window) {
            EXPECT_EQ(english_or_cut(window), QStringList()) << language << " " << window->metaObject()->className();
        };
        for (int page : {frame_home, frame_screen, frame_window, frame_audio, frame_streaming}) {
            controller->change_frame(page);
            support::run_events_for(50);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    judge_shown(window);
            }
        }
        // The windows and dialogs beside the main window.
        const auto judge = [&judge_shown](QWidget* window) {
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            support::run_events_for(50);
            judge_shown(window);
            window->hide();
        };
        {
            record_setting settings(controller->main_widget());
            judge(&settings);
        }
        {
            record_task_list tasks(controller->main_widget());
            judge(&tasks);
        }
        {
            window_preview_main_frame chooser;
            judge(&chooser);
        }
        {
            ReportAnIssue report(controller->main_widget());
            judge(&report);
        }
        controller->change_frame(frame_files);
        ASSERT_TRUE(support::wait_until([this] { return controller->get_file_manage() != nullptr; }));
        judge(controller->get_file_manage());
        controller->change_frame(frame_webcam);
        ASSERT_TRUE(support::wait_until([] { return support::shown<record_webcam_frame>() != nullptr; }));
        judge_shown(support::shown<record_webcam_frame>());
        controller->change_frame(frame_home);
    }

    // A new task is named in the language of the moment, and counts on from the names in it.
    switch_to(language_german);
    record_task_item task;
    task.set_default_name();
    EXPECT_TRUE(task.task_name.startsWith("Aufgabe ")) << qPrintable(task.task_name);
}

/// The texts of the first dialog of type `Dialog` that `open` shows, which is then cancelled.
template <class Dialog>
QStringList texts_of_dialog(const std::function<void()>& open)
{
    QStringList texts;
    QTimer poll;
    poll.callOnTimeout([&texts] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(window);
            if (!dialog || !dialog->isVisible() || !texts.isEmpty())
                continue;
            for (const shown_text& shown : texts_of(dialog))
                texts.append(shown.text);
            dialog->reject();
        }
    });
    poll.start(20);
    open();
    return texts;
}

QStringList texts_of_menu(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->text().section('\t', 0, 0)); // without the shortcut
    return texts;
}

TEST_F(language_switch, qt_own_dialogs_and_menus_follow_the_language)
{
    struct language_texts {
        language_id language;
        QStringList folder_chooser;
        QStringList colour_picker;
        QStringList field_menu;
    };
    const language_texts languages[] = {
        {language_french,
         {"choisir un dossier", "Voir dans :", "&Choisir", "Annuler"},
         {"Choisir une couleur", "Couleurs de &base"},
         {"&Annuler", "Tout sélectionner"}},
        {language_italian,
         {"scegli cartella", "Cerca in:", "S&cegli", "Annulla"},
         {"Scegli un colore", "Colori di &base"},
         {"Ann&ulla", "Seleziona tutto"}},
        // And back.
        {language_english,
         {"choose dir", "Look in:", "&Choose", "Cancel"},
         {"Choose Color", "&Basic colors"},
         {"&Undo", "Select All"}},
    };
    record_setting settings(controller->main_widget());
    settings.show(); // which reads the settings into the pages
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
    // The boxes that enable the buttons that open the colour picker.
    QList<std::pair<QCheckBox*, bool>> boxes;
    for (const char* name : {"check_is_mouse", "check_mouse_animation"}) {
        auto* box = settings.findChild<QCheckBox*>(name);
        boxes.append({box, box->isChecked()});
        box->setChecked(true);
    }
    QLineEdit field;
    for (const language_texts& expected : languages) {
        switch_to(expected.language);
        const QStringList folder =
            texts_of_dialog<QFileDialog>([&settings] { settings.findChild<QAbstractButton*>("btn_path")->click(); });
        const QStringList colour = texts_of_dialog<QColorDialog>(
            [&settings] { settings.findChild<QAbstractButton*>("btn_left_custom")->click(); });
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        const QStringList field_menu = texts_of_menu(*menu);
        for (const QString& text : expected.folder_chooser)
            EXPECT_TRUE(folder.contains(text))
                << expected.language << " " << qPrintable(text) << " not in " << qPrintable(folder.join(" | "));
        for (const QString& text : expected.colour_picker)
            EXPECT_TRUE(colour.contains(text))
                << expected.language << " " << qPrintable(text) << " not in " << qPrintable(colour.join(" | "));
        for (const QString& text : expected.field_menu)
            EXPECT_TRUE(field_menu.contains(text))
                << expected.language << " " << qPrintable(text) << " not in " << qPrintable(field_menu.join(" | "));
    }
    for (const auto& [box, checked] : boxes)
        box->setChecked(checked);
}

TEST(qt_catalogue, is_loaded_from_the_folder_of_qt_translations_and_its_absence_leaves_qt_in_english)
{
    QTranslator translator;
    EXPECT_TRUE(load_qt_catalogue(translator, catalogues_for(language_french).qt));
    EXPECT_EQ(translator.translate("QFileDialog", "Look in:"), "Voir dans :");

    const QTemporaryDir empty;
    QTranslator missing;
    EXPECT_FALSE(load_qt_catalogue(missing, catalogues_for(language_french).qt, empty.path()));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(load_qt_catalogue(missing, catalogues_for(language_english).qt));
}

/// The right end of a widget's ink in its window: a label's laid-out text, or the whole of any other widget.
int ink_right(const QWidget* window, const char* name)
{
    const auto* widget = window->findChild<QWidget*>(name);
    QRect ink = widget->rect();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        ink = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    }
    return ink.translated(widget->mapTo(window, {})).right();
}

/// Opens the sign-in window and hands it to `look` once it shows, which closes it; false if it never showed.
bool with_sign_in_window(const std::function<void(QWidget*)>& look)
{
    bool done = false;
    QTimer poll;
    poll.callOnTimeout([&] {
        QWidget* window = nullptr;
        for (QWidget* each : QApplication::topLevelWidgets()) {
            if (each->inherits("LoginWindow") && each->isVisible())
                window = each;
        }
        if (!window || done)
            return;
        done = true;
        support::run_events_for(100);
        look(window);
        window->findChild<QAbstractButton*>("closeBtn")->click();
    });
    poll.start(20);
    UserManager::Instance()->showLoginDlg({});
    return done;
}

TEST_F(language_switch, the_german_sign_in_window_speaks_german_and_keeps_its_lines_over_the_fields)
{
    support::http_server server;
    server.route("/quelmo/login", support::http_response("busy", 500));
    support::set_deployment("account_url", server.url());
    UserManager* account = UserManager::Instance();
    account->setConfig(account_config::service_document(), account_config::style_document());
    switch_to(language_german);

    QStringList shown;
    const bool done = with_sign_in_window([&](QWidget* window) {
        const auto text = [window](const char* name) { return window->findChild<QLabel*>(name)->text(); };
        const auto type = [window](const char* name, const QString& typed) {
            auto* box = window->findChild<QComboBox*>(name);
            QLineEdit* edit = box ? box->lineEdit() : window->findChild<QLineEdit*>(name);
            edit->clear();
            QTest::keyClicks(edit, typed);
        };
        const auto press = [window] { window->findChild<QAbstractButton*>("loginBtn")->click(); };
        EXPECT_EQ(english_or_cut(window), QStringList());
        // Each line of the form ends where its fields end.
        const int fields_end = ink_right(window, "loginPwdEdit");

        EXPECT_LE(ink_right(window, "loginForgetBtn"), fields_end) << qPrintable(text("loginForgetBtn"));
        EXPECT_LE(ink_right(window, "rememberBtn"), fields_end) << qPrintable(text("rememberBtn"));

        type("loginEmailComboBox", "");
        press();
        shown << text("loginEmailLabel");
        type("loginEmailComboBox", "ann@example.com");
        type("loginPwdEdit", "");
        press();
        shown << text("loginPwdLabel");
        type("loginPwdEdit", "12345");
        press();
        shown << text("loginPwdLabel");
        type("loginPwdEdit", "secret1");
        press();
        EXPECT_TRUE(support::wait_until(
            [&] { return !text("loginPwdLabel").isEmpty() && !text("loginPwdLabel").startsWith("Das Passwort"); },
            20000));
        shown << text("loginPwdLabel");
    });
    support::set_deployment("account_url", "");

    EXPECT_TRUE(done);
    EXPECT_EQ(shown, QStringList({"Bitte geben Sie Ihre E-Mail-Adresse ein.", "Bitte geben Sie Ihr Passwort ein.",
                                  "Das Passwort muss 6–18 Zeichen lang sein.",
                                  "Netzwerkfehler. Bitte versuchen Sie es erneut."}));
}

// A link beside a check box is one line in every language where it fits, and stands level with the check box.
TEST_F(language_switch, the_sign_in_window_keeps_its_forgotten_password_link_on_one_line_beside_its_check_box)
{
    UserManager::Instance()->setConfig(account_config::service_document(), account_config::style_document());
    for (const language_id language : {language_english, language_german, language_french, language_spanish,
                                       language_italian, language_dutch, language_polish}) {
        switch_to(language);
        const bool seen = with_sign_in_window([language](QWidget* window) {
            const auto* link = window->findChild<QLabel*>("loginForgetBtn");
            const auto* check = window->findChild<QWidget*>("rememberCheck");
            const int flags = int(link->alignment()) | (link->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QRect ink = link->fontMetrics().boundingRect(link->contentsRect(), flags, link->text());
            EXPECT_LT(ink.height(), 2 * link->fontMetrics().lineSpacing())
                << language << " " << qPrintable(link->text());
            EXPECT_NEAR(link->mapTo(window, ink.center()).y(), check->mapTo(window, check->rect().center()).y(), 2)
                << language;
            EXPECT_LE(ink_right(window, "loginForgetBtn"), ink_right(window, "loginPwdEdit")) << language;
            EXPECT_EQ(english_or_cut(window), QStringList()) << language;
        });
        EXPECT_TRUE(seen) << language;
    }
}

} // namespace
