#pragma once

#include <QComboBox>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

/// A grey combo box whose rules follow its height, with an arrow that flips while its list is open.
class StdDropdown : public QComboBox
{
    Q_OBJECT

public:
    explicit StdDropdown(QWidget* parent);

    void setIcon(const QPixmap& picture);
    /// Until the next press or closing of the list, which put an arrow back.
    void setTailIcon(const QPixmap& picture);
    void addItem(const QString& text, const QVariant& userData = {});

    void hidePopup() override;

public slots:
    /// Applies `styleSheet` with the box's own rules, each added where it is missing.
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_size = 30;
    QHBoxLayout* m_layout;
    QLabel* m_iconLabel;
    QLabel* m_tailLabel;
    bool m_popupOpen = false;
    const QPixmap m_dropDown{":/image/std_dropdown.png"};
    const QPixmap m_dropUp{":/image/std_dropup.png"};
};
