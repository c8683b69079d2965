#include "auto_stop_form.h"

#include "utils/global_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace {

constexpr qint64 seconds_per_day = 24 * 60 * 60;

} // namespace

void auto_stop_form::load() const
{
    const global_settings* settings = global_settings::instance();
    const auto_stop_condition by = settings->record_time_condition ? stop_by_time : stop_by_size;
    set_enabled(settings->is_auto_stop);
    condition->setCurrentIndex(by);
    limits->setCurrentIndex(by);
    size_mb->setValue(static_cast<int>(std::clamp<qint64>(settings->record_size, 0, size_mb->maximum())));
    if (settings->record_duration >= 0 && settings->record_duration < seconds_per_day)
        duration->setTime(QTime(0, 0).addSecs(static_cast<int>(settings->record_duration)));
    (settings->record_is_one_time ? one_time : always)->setChecked(true);
    end_action->setCurrentIndex(settings->record_end_dothing);
}

void auto_stop_form::save() const
{
    global_settings* settings = global_settings::instance();
    settings->is_auto_stop = enabled->isChecked();
    settings->record_is_one_time = one_time->isChecked();
    settings->record_duration = QTime(0, 0).secsTo(duration->time());
    settings->record_time_condition = limits->currentIndex() == stop_by_time;
    settings->record_size = size_mb->value();
    settings->record_end_dothing = end_action->currentIndex();
    settings->save_auto_stop();
}

void auto_stop_form::set_enabled(bool on) const
{
    enabled->setChecked(on);
    for (QWidget* row : rows)
        row->setEnabled(on);
}
