#pragma once

#include <QWidget>

/// A pop-up that lists the three fixed recording sizes. Its opener connects the buttons.
class select_size_menu : public QWidget
{
    Q_OBJECT

public:
    explicit select_size_menu(QWidget* parent = nullptr);

signals:
    void sig_hide_menu();

protected:
    void hideEvent(QHideEvent* event) override;
};
