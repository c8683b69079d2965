#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;

namespace Ui {
class play_list_menuClass;
}

/// The context menu of an item in the media library.
class play_list_menu : public QWidget
{
    Q_OBJECT

public:
    explicit play_list_menu(QWidget* parent = nullptr);
    ~play_list_menu() override;

    void set_edit_visible(bool visible);
    void set_compress_visible(bool visible);
    void set_extraction_visible(bool visible);

signals:
    /// One of wgt_play, wgt_edit, wgt_compress, wgt_extraction, wgt_file, wgt_name and wgt_del.
    void sig_click_action(QString object_name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QWidget* widget;
        QLabel* icon;
        QLabel* text;
        const char* normal_icon;
        const char* hover_icon;

        void set_hovered(bool hovered) const;
    };

    void handle(const Row& row, const QEvent* event);

    std::unique_ptr<Ui::play_list_menuClass> ui;
    std::vector<Row> m_rows;
};
