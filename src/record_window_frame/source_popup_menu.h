#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class source_popup_menuClass;
}

/// The right-click menu over a selected window on the preview. A left click on a row reports the row's name.
class source_popup_menu : public QWidget
{
    Q_OBJECT

public:
    explicit source_popup_menu(QWidget* parent = nullptr);
    ~source_popup_menu() override;

signals:
    /// "wgt_up", "wgt_down", "wgt_top", "wgt_botton", "wgt_full_screen" or "wgt_scale_screen".
    void sig_click_action(const QString& action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const std::unique_ptr<Ui::source_popup_menuClass> ui;
};
