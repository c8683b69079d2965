/*
 * Opens Qt's folder chooser with a title that is looked up on each call and so follows a language
 * switch.
 */
#include "ui_common_component/custom_wgt/folder_chooser.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace folder_chooser {

QString title()
{
    return QCoreApplication::translate("folder_chooser", "choose dir");
}

QString choose(QWidget* parent, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, title(), start, QFileDialog::ShowDirsOnly);
}

} // namespace folder_chooser
