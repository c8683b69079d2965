/*
 * Turns mouse input on a title bar into window moves, minimising and two signals. Minimising and
 * dragging act on window(), the top-level window around it, while Back and Close are only
 * announced, so the owner has to connect them. A drag runs through m_drag from press over move to
 * release.
 */
#include "record_file_manage/library_title_bar.h"

#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "ui_library_title_bar.h"

library_title_bar::library_title_bar(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::library_title_bar>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ui->wgt_back->installEventFilter(this);
    ui->btn_close->setToolTips(tr("Close"));
    ui->btn_min->setToolTips(tr("Minimize"));
    connect(ui->btn_min, &QPushButton::clicked, this, [this] { window()->showMinimized(); });
    connect(ui->btn_close, &QPushButton::clicked, this, &library_title_bar::sig_close);
}

library_title_bar::~library_title_bar() = default;

/// Watches the Back area.
bool library_title_bar::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The filter sits on the area around both labels, so they change their look together.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (QLabel* label : {ui->lab_icon_back, ui->lab_back})
            set_style_state(label, "hovered", event->type() == QEvent::Enter);
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit sig_back();
    }
    // The area still gets its events.
    return false;
}

void library_title_bar::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(window(), event);
}

void library_title_bar::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.follow(window(), event);
}

void library_title_bar::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() == Qt::LeftButton)
        m_drag.release();
}

void library_title_bar::showEvent(QShowEvent*)
{
    ui->wgt_back->adjustSize(); // to the translated text
}
