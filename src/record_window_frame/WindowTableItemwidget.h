#pragma once

#include "window_info_item.h"

#include <QWidget>

#include <memory>

namespace Ui {
class WindowTableItemwidget;
}

/// A tile of the window grid: the window's picture with a check mark on it, its icon and its name. It owns its item.
class WindowTableItemwidget : public QWidget
{
    Q_OBJECT

public:
    explicit WindowTableItemwidget(QWidget* parent = nullptr);
    ~WindowTableItemwidget() override;

    void set_item(std::unique_ptr<window_info_item> item);
    window_info_item* item() const { return m_item.get(); }
    void set_checked(bool checked);
    bool is_checked() const;

signals:
    /// After every press, once the item has its new state.
    void sig_check_itemwidget(WindowTableItemwidget* item);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void apply_frame_style(bool checked);

    const std::unique_ptr<Ui::WindowTableItemwidget> ui;
    std::unique_ptr<window_info_item> m_item;
};
