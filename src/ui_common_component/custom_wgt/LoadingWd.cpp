#include "LoadingWd.h"

#include "ui_LoadingWd.h"

#include <QResizeEvent>

namespace {

constexpr int smallest_panel_width = 260;
constexpr double panel_share_of_width = 0.3;
constexpr double panel_aspect = 0.415;
constexpr double spinner_share_of_panel = 0.37;

} // namespace

LoadingWd::LoadingWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::LoadingWd>())
{
    ui->setupUi(this);
    ui->loadingGif->start();
}

LoadingWd::~LoadingWd() = default;

void LoadingWd::resizeEvent(QResizeEvent* event)
{
    const int panel_width = qMax(smallest_panel_width, int(event->size().width() * panel_share_of_width));
    const int panel_height = int(panel_width * panel_aspect);
    const int spinner_side = int(panel_height * spinner_share_of_panel);
    ui->backgroundWd->setMaximumSize(panel_width, panel_height);
    ui->loadingGif->setMaximumSize(spinner_side, spinner_side);
    QWidget::resizeEvent(event);
}

void LoadingWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
