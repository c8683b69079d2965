#pragma once

#include "platform/desktop/window_drag.h"

#include <QDialog>

#include <memory>

namespace Ui {
class StdDeleteFileQuestionDialog;
}

/// Asks whether to delete an item, with a check box for its file. Delete accepts; the Enter key does nothing.
class StdDeleteFileQuestionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StdDeleteFileQuestionDialog(QWidget* parent = nullptr);
    ~StdDeleteFileQuestionDialog() override;

    void setTitleText(const QString& text);
    void setCheckBoxText(const QString& text);
    bool isCheckBoxChecked() const;
    void setCheckBoxChecked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::StdDeleteFileQuestionDialog> ui;
    platform::window_drag m_drag;
};
