#pragma once

#include <QWidgetList>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimeEdit;

/// The entries of the condition box, and the pages of the limits beside it.
enum auto_stop_condition { stop_by_time = 0, stop_by_size = 1 };

/// The controls of the auto-stop settings, which the main window and the control bar each lay out in a form of
/// their own.
struct auto_stop_form {
    QCheckBox* enabled;
    QComboBox* condition;
    QStackedWidget* limits;
    QSpinBox* size_mb;
    QTimeEdit* duration;
    QRadioButton* one_time;
    QRadioButton* always;
    QComboBox* end_action;
    QWidgetList rows; ///< What the check box enables.

    /// Shows the settings. A duration that the field cannot show leaves it as it is.
    void load() const;
    /// Stores the controls in the settings.
    void save() const;
    void set_enabled(bool on) const;
};
