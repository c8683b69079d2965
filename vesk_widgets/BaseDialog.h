#pragma once

#include "platform/desktop/window_drag.h"
#include "vesk_widgets/export.h"

#include <QDialog>
#include <QFrame>

class QLabel;
class QPushButton;
class QVBoxLayout;

/// A frameless dialog that draws its own shadow, optional caption bar and white content frame. A subclass typically
/// calls showCaption(false), enableCaptionCanMove(true) and setCaptionHeight(), builds its form into m_mainFrame, and
/// ends with useFrameSize() and setBorderRadius().
class VESK_WIDGETS_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT

public:
    /// `hasMargins` leaves 20 px around the content for the shadow. Without them the mouse can neither move, resize
    /// nor maximise the dialog.
    explicit BaseDialog(QWidget* parent = nullptr, bool hasMargins = true);

    /// Sizes the dialog around the content frame's present size, and centres it.
    void useFrameSize();
    /// The same for a content of the given size.
    void setWindowSize(int width, int height);
    /// Centres over the parent; on the parent's screen with `onScreen`, and on the pointer's without a parent.
    void centerWindow(bool onScreen = false);
    /// The content frame's size at the dialog's position plus the margin. Hides QWidget's.
    QRect frameGeometry();

    void enableStretch(bool on);
    void enableCaptionCanMove(bool on) { m_captionCanMove = on; }
    void enableCaptionCanDBClick(bool on) { m_captionCanDbClick = on; }
    /// Escape, Return and Enter are swallowed unless this is on.
    void setNeedESC(bool on) { m_needESC = on; }

    void showCaption(bool show);
    /// Shown or hidden, the caption's height plus the margin is the band by which the dialog is dragged.
    void setCaptionHeight(int height);
    void setCaptionText(const QString& text);
    void setTitleBarBackgroundColor(const QString& color);
    void setTitleBarBackgroundCloseColor(const QString& color);
    void setTitleBarTextColor(const QString& color);
    void hideCloseBtn();
    void hideLogo();

    /// Rounds the corners and turns the drop shadow on.
    void setBorderRadius(int radius);
    /// Changes the layout's margins only; sizes and mouse handling follow the constructor's argument.
    void setHasMargins(bool on);
    /// Dims the content, or no longer.
    void setMaskLayer(bool show);

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow() { showMinimized(); }
    void onCaptionCloseBtnClick() { close(); }

protected:
    /// Grows the dialog until the content frame's wrapped texts fit; X11 windows have no height-for-width.
    void growToFitContent();

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QFrame* m_mainFrame = nullptr; ///< "baseMainFrame", which takes the subclass's form.

private:
    void buildCaption();
    void resizeCaption();
    void updateCaptionStyleSheet();
    int margin() const;
    void endGesture();
    QRect contentRect() const;
    QRegion opaqueShape() const;
    void paintSurroundings(const QRect& dirty);

    const bool m_hasMargins;
    bool m_stretchEnabled = false;
    bool m_captionCanMove = false;
    bool m_captionCanDbClick = false;
    bool m_captionShown = true;
    bool m_needESC = false;
    bool m_hasShadow = false;
    bool m_translucent = true; ///< Whether the desktop can show the shadow.
    int m_captionHeight = 30;
    int m_borderRadius = 0;
    QString m_titleBarBackgroundColor;
    QString m_titleBarBackgroundCloseColor;
    QString m_titleBarTextColor;

    platform::window_drag m_drag;
    Qt::Edges m_resizeEdges; ///< None unless a resize is in progress.
    QPoint m_pressGlobalPos;
    QRect m_pressGeometry;

    QWidget* m_centralWidget = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_logoLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
    QWidget* m_maskLayer = nullptr;
};
