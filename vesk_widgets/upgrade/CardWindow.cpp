#include "vesk_widgets/upgrade/CardWindow.h"

#include "platform/desktop/window_effects.h"
#include "vesk_widgets/upgrade/Upgrade.h"

#include <QGraphicsDropShadowEffect>

namespace {

constexpr int cardRadius = 16;

constexpr char cardStyle[] = R"(
* { font-family: Poppins; font-size: 14px; outline: none; }
QWidget[card="true"] { background: white; border-radius: 16px; }
QLabel, QTextBrowser { border: none; background: transparent; color: #5C5C5C; }
QLabel[role="title"] { color: #101417; font-size: 16px; font-weight: 500; }
QLabel[role="illustration"] { image: url(:/image/upgrade/icon_upgrade.png); }
#labContent { color: #101417; font-weight: 500; }
#versionLabel, #progressLabel { color: #9C9C9C; }
#failedLabel { color: #FF5555; }
#closeBtn { padding: 4px; border: none; image: url(:/image/upgrade/close.png); }
QPushButton[role="primary"], QPushButton[role="square"] { padding: 0 16px; border: none; background: #FF7D38; color: white; font-weight: 500; }
QPushButton[role="primary"]:hover, QPushButton[role="square"]:hover { background: rgba(255, 125, 56, 0.8); }
QPushButton[role="secondary"], QPushButton[role="plain"] { border: 1px solid #EFEFEF; background: white; color: #9C9C9C; font-weight: 500; }
QPushButton[role="secondary"]:hover, QPushButton[role="plain"]:hover { border-color: #D9D9D9; color: #5C5C5C; }
QPushButton[role="primary"], QPushButton[role="secondary"] { border-radius: 24px; }
QPushButton[role="square"], QPushButton[role="plain"] { border-radius: 4px; }
UpgradeLatestVersion QPushButton#okBtn { border-radius: 20px; }
QPushButton[role="link"] { border: none; color: #FF7D38; text-align: left; text-decoration: underline; }
QProgressBar { border: none; border-radius: 5px; background: #EFEFEF; }
QProgressBar::chunk { border-radius: 5px; background: qlineargradient(x1: 0, x2: 1, stop: 0 #FF9C68, stop: 0.34 #FF7D38); }
QScrollBar:vertical { width: 12px; border: none; background: transparent; }
QScrollBar::handle { min-height: 32px; border-radius: 6px; background: #D9D9D9; }
QScrollBar::handle:hover { background: gray; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)";

} // namespace

void setUpCardWindow(QWidget* window, QWidget* card)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    card->setProperty("card", true);
    window->setStyleSheet(cardStyle);

    auto* shadow = new QGraphicsDropShadowEffect(window);
    shadow->setBlurRadius(20);
    shadow->setColor({0, 0, 0, 80});
    shadow->setOffset(0, 4);
    card->setGraphicsEffect(shadow);

    // The wide, invisible rim takes no clicks.
    QRect place({}, card->maximumSize());
    place.moveCenter(window->rect().center());
    platform::set_input_region(window, place);
    platform::mask_to_body(window, card, cardRadius);
    Upgrade::centerOnDialogParent(window);
}
