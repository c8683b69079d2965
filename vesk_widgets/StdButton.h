#pragma once

#include "vesk_widgets/export.h"

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

class QLabel;

enum emStdButtonType { StdButtonFixedIcon, StdButtonResizingIcon };

/// A push button with an optional picture for each state, and with a tip window of its own that appears at once and
/// stays out of recordings. Style sheets see a QPushButton.
class VESK_WIDGETS_EXPORT StdButton : public QPushButton
{
public:
    explicit StdButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    ~StdButton() override;

    // A picture shows from the next change of state. While none is set, the button's icon is left alone.
    void setNormalIcon(const QPixmap& picture) { m_normalPixmap = picture; }
    void setHoverIcon(const QPixmap& picture) { m_hoverPixmap = picture; }
    void setPressedIcon(const QPixmap& picture) { m_pressedPixmap = picture; }
    void setDisabledIcon(const QPixmap& picture) { m_disabledPixmap = picture; }

    void setUseHover(emStdButtonType type) { m_hoverType = type; }
    void setUseHoverAndSize(emStdButtonType type, QSize normalSize, QSize hoverSize);

    /// A flag for the owner; it changes nothing in the button.
    void setSelect(bool select) { m_select = select; }
    bool IsSelect() const { return m_select; }

    void setToolTips(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPicture(const QPixmap& picture);
    void showHoverState(const QPixmap& picture, QSize iconSize);
    void createTip();
    void hideTip();

    QPixmap m_normalPixmap;
    QPixmap m_hoverPixmap;
    QPixmap m_pressedPixmap;
    QPixmap m_disabledPixmap;
    QPixmap m_restorePixmap; ///< What was showing at the last press.
    emStdButtonType m_hoverType = StdButtonFixedIcon;
    QSize m_normalIconSize;
    QSize m_hoverIconSize;
    bool m_select = false;
    QPointer<QWidget> m_tipWindow; ///< Owned. It has no parent, so that the button's style sheet does not reach it.
    QLabel* m_tipLabel = nullptr;
};
