// A language switch re-translates every window that is open at the time.

#include "home_page.h"
#include "image_drawer/pin_canvas.h"
#include "main_frame/record_gmain.h"
#include "main_window/record_main_frame.h"
#include "record_task/record_task_item.h"
#include "tests/support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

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

    void switch_to(language_id language) const
    {
        controller->change_language(language);
        support::run_events_for(50);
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

/// Texts of ours that a German session shows in English: ones that the catalogues know and translate otherwise, and
/// ones that do not fit their widget in German.
QStringList english_or_cut(const QWidget* window)
{
    const QStringList contexts = contexts_of_all_windows();
    QStringList wrong;
    for (const shown_text& shown : texts_of(window)) {
        if (shown.is_item)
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
    return wrong;
}

TEST_F(language_switch, a_german_session_shows_no_english_text_of_ours)
{
    switch_to(language_german);
    for (int page : {frame_home, frame_screen, frame_window, frame_audio, frame_streaming}) {
        controller->change_frame(page);
        support::run_events_for(50);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                EXPECT_EQ(english_or_cut(window), QStringList()) << page << " " << window->metaObject()->className();
            }
        }
    }
    // A new task is named in the language of the moment, and counts on from the names in it.
    record_task_item task;
    task.set_default_name();
    EXPECT_TRUE(task.task_name.startsWith("Aufgabe ")) << qPrintable(task.task_name);
}

} // namespace
