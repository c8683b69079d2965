/*
 * Fills the list of preset sizes, and turns a choice there and the two buttons' clicks into
 * signals, changing no area itself. The size in force comes back through set_size_text(), which
 * writes the label with the list's signals blocked, so that showing a size does not ask for one.
 */
#include "capture_range_bar.h"

#include "ui_capture_range_bar.h"
#include "ui_common_component/custom_wgt/frameless.h"

#include <QListView>

namespace {

constexpr int body_radius = 4;
constexpr QSize presets[] = {{1280, 720}, {854, 480}, {640, 480}};

QString size_text(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

capture_range_bar::capture_range_bar(QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::capture_range_barClass>())
{
    ui->setupUi(this);
    set_shadow_effect(ui->main_wgt, body_radius);
    setCursor(Qt::ArrowCursor);
    set_tool_tips();

    ui->com_fixed->setView(new QListView);
    for (const QSize preset : presets)
        ui->com_fixed->addItem(size_text(preset), preset);
    // Adding the first item to an empty combo box selects it, so the choice is cleared again. The
    // slot is connected only after this, so filling the list emits nothing.
    ui->com_fixed->setCurrentIndex(-1);
    ui->lab_display->setAttribute(Qt::WA_TransparentForMouseEvents); // it lies over the list's own text

    connect(ui->com_fixed, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        ui->lab_display->setText(text);
        const QSize size = ui->com_fixed->currentData().toSize();
        emit sig_set_dotted_size(size.width(), size.height());
    });
    // The frame shows the size of the monitor that it fills.
    connect(ui->btn_full_screen, &QPushButton::clicked, this, &capture_range_bar::sig_reset_full_screen);
    connect(ui->btn_fixed, &QPushButton::clicked, this, &capture_range_bar::sig_reset_capture);
}

capture_range_bar::~capture_range_bar() = default;

void capture_range_bar::set_size_text(int width, int height)
{
    // Unblocked, clearing the index would run the constructor's slot with no current item: it
    // would empty the label and ask for the size of a null QSize, -1 by -1.
    const QSignalBlocker blocker(ui->com_fixed);
    ui->com_fixed->setCurrentIndex(-1);
    ui->lab_display->setText(size_text({width, height}));
}

QRegion capture_range_bar::body_region() const
{
    return frameless::edged_region(rect() - layout()->contentsMargins(), body_radius);
}

void capture_range_bar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        set_tool_tips();
    base_wgt::changeEvent(event);
}

void capture_range_bar::set_tool_tips()
{
    ui->btn_fixed->setToolTips(tr("Select region"));
    ui->btn_full_screen->setToolTips(tr("Full screen"));
}
