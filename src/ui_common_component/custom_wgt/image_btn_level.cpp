/*
 * Builds the icon and text from the form, hands them to icon_text_btn, and positions the content
 * and the badge by hand. Whenever the button is shown, resized or asked for a new layout, event()
 * runs place_children(), so both follow its size.
 */
#include "image_btn_level.h"

#include "ui_image_btn_level.h"

#include <QEvent>
#include <QTimer>

namespace {

constexpr int badge_delay_ms = 10;
constexpr auto badge_style = "border-bottom-left-radius: 4px; border-top-right-radius: 8px; padding: 1px 2px;"
                             "font-family: Poppins; font-size: 12px; font-weight: 500; color: white;"
                             "background: rgb(255, 64, 64);";

} // namespace

image_btn_level::image_btn_level(QWidget* parent) : icon_text_btn(Qt::transparent, parent)
{
    Ui::image_btn_level form;
    form.setupUi(this);
    setObjectName("btn");
    m_content = form.widget;
    set_parts(form.horizontalLayout, form.lab_icon, form.lab_text);
}

void image_btn_level::show_badge(const QString& text, int, int)
{
    // A badge that is there already takes its new text at once, so that a language switch leaves none behind.
    if (m_badge) {
        m_badge->setText(text);
        place_children();
        return;
    }
    // With this as context, the call is dropped if the button is destroyed first.
    QTimer::singleShot(badge_delay_ms, this, [this, text] {
        // Two calls within the delay both get here; the second finds the first one's badge and
        // only changes its text.
        if (!m_badge) {
            m_badge = new QLabel(this);
            m_badge->setStyleSheet(badge_style);
        }
        m_badge->setText(text);
        m_badge->show();
        place_children();
    });
}

bool image_btn_level::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // m_content is null until the form is set up, so earlier events go straight to the base class.
    if (m_content && (type == QEvent::Show || type == QEvent::Resize || type == QEvent::LayoutRequest))
        place_children();
    return icon_text_btn::event(event);
}

void image_btn_level::place_children()
{
    m_content->resize(m_content->sizeHint().width(), height());
    if (!m_badge)
        return;
    m_badge->adjustSize();
    // A badge 30 wide on a button of 120 starts at x 90.
    m_badge->move(width() - m_badge->width(), 0);
}
