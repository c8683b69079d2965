#pragma once

#include <QWidget>

#include <memory>

class download_tab_widget;

namespace Ui {
class download_frameClass;
}

/// The main window's streaming page: takes addresses, and holds the lists of running and finished downloads.
class download_frame : public QWidget
{
    Q_OBJECT

public:
    explicit download_frame(QWidget* parent = nullptr);
    ~download_frame() override;

signals:
    /// The back button asks for the main window's home page.
    void sig_back();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void init();
    void add_site_tiles();
    void fill_format_box();
    /// The sound qualities have names in the user's language; the video qualities have none.
    void retranslate_quality_names();

    void on_check_tab(int tab);
    void on_clipboard_change(const QString& clipboard);
    void on_url_edit_change();
    void on_download_clicked();
    void on_download_format_change(const QString& format);
    void on_delete_downloading_list();
    /// The delete button is enabled while the list that is shown has rows.
    void on_enable_delete_btn();
    void on_click_save_path();
    void on_storage_path_changed();
    void on_show_guid_widget();

    std::unique_ptr<Ui::download_frameClass> ui;
    download_tab_widget* m_tabs = nullptr;
};
