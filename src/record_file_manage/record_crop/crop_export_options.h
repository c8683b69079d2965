#pragma once

#include "ui_common_component/custom_wgt/card_dialog.h"

#include <memory>

namespace Ui {
class crop_export_optionsClass;
}

/// Asks for the name and the folder of an export. It only reports; the editor closes it.
class crop_export_options : public card_dialog
{
    Q_OBJECT

public:
    explicit crop_export_options(QWidget* parent = nullptr);
    ~crop_export_options() override;

    /// Cut to the field's 20 characters.
    void set_name(const QString& name);
    void set_path(const QString& path);

signals:
    void sig_close();
    /// The name has neither folder nor suffix.
    void sig_export_file(QString filename, QString path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose_folder();

    std::unique_ptr<Ui::crop_export_optionsClass> ui;
    QString m_save_path;
};
