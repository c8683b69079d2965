#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QJsonObject;
class record_crop;

namespace Ui {
class record_file_manageClass;
}

/// The media library's window: the player beside the list of files. The controller builds a new one each time.
class record_file_manage : public QWidget
{
    Q_OBJECT

public:
    explicit record_file_manage(QWidget* parent = nullptr);
    ~record_file_manage() override;

    /// Shows a file that has just been registered at the top of the list. The number is not used.
    void add_media_item(const QJsonObject& item, int unused = 0);
    void stop_player();
    /// Takes the global hot keys from whoever has them. Only the screenshot key does anything here.
    void set_hotkey_enabled(bool enable);
    /// Shows or hides the editor that stands in for this window, if there is one.
    void set_window_visible(bool visible);

public slots:
    /// Opens the trim-and-crop editor, and hides this window until that is closed.
    void on_crop(const QString& filename);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void on_play_request(const QString& path, bool is_pause);
    void leave();

    std::unique_ptr<Ui::record_file_manageClass> ui;
    QPointer<record_crop> m_editor; ///< Owned, though it is a window without a parent.
};
