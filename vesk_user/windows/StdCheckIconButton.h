#pragma once

#include <QPixmap>
#include <QPushButton>

class QLabel;

/// A checkable button whose left part is a check-box picture; its rules follow its height.
class StdCheckIconButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdCheckIconButton(QWidget* parent);

    /// Shows this picture until the next toggle.
    void setIconPixmap(const QPixmap& picture);

public slots:
    /// Applies `styleSheet` with the button's own rules, each added where it is missing.
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_iconSize = 30;
    const QPixmap m_unchecked{":/image/paste_url/checkbox.png"};
    const QPixmap m_checked{":/image/paste_url/checkbox_checked.png"};
    QLabel* m_iconLabel;
};
