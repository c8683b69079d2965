#pragma once

#include <QDialog>

/// The box behind AutoCloseFloatTip: a child inside its parent, or a window without one. It deletes itself on closing.
class ToastWidget : public QDialog
{
public:
    struct Look {
        QString icon; ///< A resource path; may be empty.
        QColor background;
        QColor border;
        QColor text;
    };

    ToastWidget(const QString& text, const Look& look, int ms, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect surroundingArea() const;

    const Look m_look;
};
