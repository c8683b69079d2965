/*
 * Passes a press on its button on as clicked(), and shows a tip while the pointer is over the
 * question mark. The constructor puts an event filter on that label; eventFilter then calls
 * show_tip or hides the tip, which is made on first use and kept.
 */
#include "record_window_box.h"

#include "ui_common_component/custom_wgt/arrow_tip_wgt.h"
#include "ui_record_window_box.h"

namespace {

constexpr int arrow_x = 130;
constexpr QSize arrow_size(8, 4);
constexpr QSize tip_margin(4, 2);
constexpr int tip_gap = 2;

} // namespace

record_window_box::record_window_box(QWidget* parent)
    : source_card(parent)
    , ui(std::make_unique<Ui::record_window_box>())
{
    ui->setupUi(this);
    set_body(ui->main_wgt);
    ui->lab_question->installEventFilter(this);
    connect(ui->btn_select, &QPushButton::clicked, this, &base_wgt::clicked);
}

record_window_box::~record_window_box() = default;

void record_window_box::set_window_text(const QString& text)
{
    ui->btn_select->setText(text);
}

bool record_window_box::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        show_tip();
    else if (m_tip && (event->type() == QEvent::Leave || event->type() == QEvent::Hide))
        m_tip->hide();
    return source_card::eventFilter(watched, event);
}

void record_window_box::retranslate()
{
    ui->retranslateUi(this);
}

void record_window_box::show_tip()
{
    if (!m_tip)
        m_tip = new arrow_tip_wgt(this);
    m_tip->set_tip_text(
        tr("Open the window that requires recording, and click \non \"Select Window\" to lock your desired window."),
        true, arrow_x, arrow_size.width(), arrow_size.height(), tip_margin.width(), tip_margin.height(), false);

    // The arrow points at the question mark, whatever size the translation gives the bubble.
    const QPoint target = ui->lab_question->mapToGlobal({ui->lab_question->width() / 2, -tip_gap});
    // The arrow's middle lies 134 from the bubble's left edge (130 + 8 / 2), so the bubble starts
    // that far left of the target. Its height is read only after set_tip_text has given it the
    // text.
    m_tip->move(target - QPoint(arrow_x + arrow_size.width() / 2, m_tip->height()));
    m_tip->show();
}
