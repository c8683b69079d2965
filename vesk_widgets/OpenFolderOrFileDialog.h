#pragma once

#include "vesk_widgets/PromptDialog.h"

#include <memory>

namespace Ui {
class OpenFolderOrFileDialog;
}

/// Follows the making of a file, and offers to open it or its folder. exec() always answers Rejected.
class VESK_WIDGETS_EXPORT OpenFolderOrFileDialog : public PromptDialog
{
    Q_OBJECT

public:
    explicit OpenFolderOrFileDialog(const QString& filePath, QWidget* parent = nullptr);
    ~OpenFolderOrFileDialog() override;

    void setMessage(const QString& message);

public slots:
    void on_folderBtn_clicked();
    /// Shows the file in its folder when it cannot be opened.
    void on_fileBtn_clicked();

private:
    const std::unique_ptr<Ui::OpenFolderOrFileDialog> m_ui;
    const QString m_filePath;
};
