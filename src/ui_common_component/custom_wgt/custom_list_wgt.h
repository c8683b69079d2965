#pragma once

#include <QListWidget>

/// A list that reports its scroll position to a separately drawn slider and asks for more rows.
class custom_list_wgt : public QListWidget
{
    Q_OBJECT

public:
    explicit custom_list_wgt(QWidget* parent = nullptr);

    int slider_value() const;
    void set_slider_value(int value);
    void set_slider_range(int maximum, int minimum);

signals:
    void sig_slider_changed(int p);
    void sig_slider_max_value();
    /// The user scrolled down in a list whose rows do not fill it.
    void sig_load_more_item();
    void sig_show_scroll_bar(bool is_show);

public slots:
    void slot_slider_changed(int p);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
