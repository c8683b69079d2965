#include "vesk_user/windows/LoadingWd.h"

#include "ui_LoadingWd.h"

#include <QPainter>

namespace {

constexpr QColor veil(0, 0, 0, 20);

}

LoadingWd::LoadingWd(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::LoadingWd>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->loadingGif->start();
}

LoadingWd::~LoadingWd() = default;

void LoadingWd::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(veil);
    painter.drawRect(-1, -1, width() + 1, height() + 1);
}

void LoadingWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
