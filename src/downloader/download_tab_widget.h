#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class download_tab_widgetClass;
}

/// The three tabs of the streaming page, with a red dot on the last for a newly finished download.
class download_tab_widget : public QWidget
{
    Q_OBJECT

public:
    enum tab { pre_record_tab, recording_tab, recorded_tab };

    explicit download_tab_widget(QWidget* parent = nullptr);
    ~download_tab_widget() override;

    void set_check_tab(int tab);
    /// A click on "Recorded" hides the dot; set_check_tab() does not.
    void set_badge_visible(bool visible);

signals:
    /// On every switch, also to the tab that is current already.
    void sig_check_tab(int tab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_check_tab(int tab);

    std::unique_ptr<Ui::download_tab_widgetClass> ui;
    QLabel* m_badge;
};
