#pragma once

#include "vesk_widgets/BaseDialog.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class arrow_tip_wgt;
class hotkey_edit;
struct global_settings;

namespace Ui {
class record_setting;
}

/// The settings dialog: all sections in one scrolling column, with tabs that jump to them. Every change is saved at
/// once. Its caller blocks the signals of hotkey_mng while it is open.
class record_setting : public BaseDialog
{
    Q_OBJECT

public:
    explicit record_setting(QWidget* parent = nullptr);
    ~record_setting() override;

    /// Reads the stored settings again and shows the dialog with them.
    void show_setting();
    /// Puts every setting into its control and registers the hot keys.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Control, class Value>
    using bindings = std::vector<std::pair<Control*, Value global_settings::*>>;

    struct hotkey_row {
        const char* action;
        QString global_settings::*key;
        hotkey_edit* edit;
        QLabel* warning;
    };

    // record_setting.cpp
    void init_tabs();
    void init_options();
    bindings<QCheckBox, bool> plain_check_boxes() const;
    void refresh_options();
    void refresh_close_action();
    void on_auto_start_toggled(bool checked);
    void on_vertical_scroll_bar_changed(int val);
    void show_reset_hovered(bool hovered);
    void reset();
    void show_tip(const QWidget* icon, const QString& text);
    void show_notice(const QString& text);

    // record_setting_output.cpp
    void init_combo_boxes();
    bindings<QComboBox, QString> combo_boxes() const;
    void refresh_output();
    void offer_sample_rates();
    void on_quality_changed(const QString& quality);
    void on_audio_format_changed(const QString& format);
    void on_select_record_dir();
    void show_record_dir();

    // record_setting_hotkeys.cpp
    void init_hotkeys();
    std::vector<hotkey_row> hotkey_rows() const;
    void refresh_hotkeys();

    std::unique_ptr<Ui::record_setting> ui;
    arrow_tip_wgt* m_tip = nullptr;
};
