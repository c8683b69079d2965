#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class download_guidClass;
}

/// Explains recording by address. However it is closed, it folds away toward a target and then emits sig_close, once;
/// its owner deletes it.
class download_guid : public QDialog
{
    Q_OBJECT

public:
    explicit download_guid(QWidget* parent = nullptr);
    ~download_guid() override;

    /// In global coordinates, taken relative to where the dialog is at the time of the call.
    void set_target_rect(const QRect& target);

    /// Starts the fold.
    void reject() override;

signals:
    void sig_close();

private:
    void onTimeout();

    std::unique_ptr<Ui::download_guidClass> ui;
    QTimer m_fold_timer;
    QPoint m_target;
};

/// The picture's next geometry: smaller, with its top right corner half as far from `target`.
QRect fold_step(const QRect& picture, QPoint target);
