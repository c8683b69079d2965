#pragma once

#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace Ui {
class MenuButton;
}

/// An entry of a side menu. The entries under one parent form an exclusive group.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget* parent = nullptr);
    ~MenuButton() override;

    void set_title(const QString& title);
    void set_head_icons(const QPixmap& normal, const QPixmap& checked);
    /// Shown at the right end while the entry is checked.
    void set_tail_icon(const QPixmap& icon);
    void set_number(unsigned n);
    void set_number_geometry(const QRect& rect);

public slots:
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_labels();

    std::unique_ptr<Ui::MenuButton> ui;
    QPixmap m_head_normal;
    QPixmap m_head_checked;
};
