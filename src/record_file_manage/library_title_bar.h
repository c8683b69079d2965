#pragma once

#include "platform/desktop/window_drag.h"

#include <QWidget>

#include <memory>

namespace Ui {
class library_title_bar;
}

/// The title bar of the media library and of its editor. It drags and minimises its window by itself.
class library_title_bar : public QWidget
{
    Q_OBJECT

public:
    explicit library_title_bar(QWidget* parent = nullptr);
    ~library_title_bar() override;

signals:
    void sig_back();
    void sig_close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::library_title_bar> ui;
    platform::window_drag m_drag;
};
