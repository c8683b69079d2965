/*
 * Declares a dialog that sends a network request, handles its QNetworkReply and takes over mouse,
 * paint and show events itself. The generated form class is only forward declared, which keeps its
 * header out of the files that include this one.
 */
#pragma once

#include "platform/desktop/window_drag.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class ImageNewFunctionDialog;
}

/// The form in which users ask for features. After Submit it stays until the feedback service has answered.
class ImageNewFunctionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImageNewFunctionDialog(QWidget* parent = nullptr);
    // Needs its definition where Ui::ImageNewFunctionDialog is complete, because the unique_ptr
    // deletes the form.
    ~ImageNewFunctionDialog() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void group_options();
    void build_options();
    void update_submit_enabled();
    QByteArray build_request() const;
    void on_textEdit_textChanged();
    void onSubmitBtnClicked();
    void onRequestFinished(QNetworkReply* reply);
    void report_and_close(bool delivered);

    std::unique_ptr<Ui::ImageNewFunctionDialog> ui;
    QButtonGroup* option_group;
    QNetworkAccessManager* network;
    platform::window_drag m_drag;
    bool request_pending = false;
};
