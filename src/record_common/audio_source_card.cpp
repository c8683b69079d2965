/*
 * Keeps a device list, a volume slider and a switch in step with the engine, which it reaches
 * through the virtual apply_device(), apply_volume() and silence() of the derived cards. Every way
 * of turning the card on ends in set_open(), which sends the device and then the volume. Changes
 * made by code block the widgets' signals or use ones that nothing here listens to, so the card's
 * own signals stand for what the user did. load_devices() leaves the switch off until set_open()
 * is called.
 */
#include "audio_source_card.h"

#include "record_common/device_lists.h"
#include "record_sdk/obs_manage.h"
#include "ui_audio_source_card.h"

namespace {

// Serves both as the text to translate and as the entry's stored id, so comparing ids does not
// depend on the language.
constexpr char more_options[] = QT_TRANSLATE_NOOP("audio_source_card", "More Options");
constexpr char no_device[] = QT_TRANSLATE_NOOP("audio_source_card", "Without Sound");
constexpr char default_device[] = "Default Device";
/// The name under which the engine lists a device; the entry shows it in the user's language.
constexpr int device_name_role = Qt::UserRole + 1;

} // namespace

audio_source_card::audio_source_card(const traits& traits, QWidget* parent)
    : source_card(parent)
    , m_traits(traits)
    , ui(std::make_unique<Ui::audio_source_card>())
{
    ui->setupUi(this);
    set_body(ui->main_wgt);
    style_list(ui->com_dev);
    ui->com_dev->setObjectName(traits.list_name);
    update_icon(true);

    connect(ui->com_dev, qOverload<int>(&QComboBox::currentIndexChanged), this, &audio_source_card::on_device_chosen);
    connect(ui->slider_volume, &QSlider::valueChanged, this, [this](int value) { apply_volume(float(value)); });
    // Reacts to clicked, which setChecked() does not emit, so set_open() called from code
    // announces nothing and cannot call itself again.
    connect(ui->btn_open, &QPushButton::clicked, this, [this](bool open) {
        announce_switch(open);
        set_open(open);
    });
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
audio_source_card::~audio_source_card() = default;

void audio_source_card::load_devices()
{
    QMap<QString, QString> devices;
    obs_manage::instance()->get_audio_devices(m_traits.source_id, &devices);
    const bool any = !devices.isEmpty();

    // Without the blocker, the first item added to the empty list would become current and reach
    // on_device_chosen(), which would switch the card on.
    const QSignalBlocker blocker(ui->com_dev);
    ui->com_dev->clear();
    for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
        const int row = ui->com_dev->count();
        ui->com_dev->addItem(device_lists::shown_name(device.key()), device.value());
        ui->com_dev->setItemData(row, device.key(), device_name_role);
        ui->com_dev->setItemData(row, device_lists::shown_name(device.key()), Qt::ToolTipRole);
    }
    // The placeholder of an empty list carries no data, so current_id() is empty for it and
    // set_open(true) does nothing.
    if (any)
        ui->com_dev->addItem(tr(more_options), more_options);
    else
        ui->com_dev->addItem(tr(no_device));
    // Rows were added in the map's key order, so a key's position is also its row. A missing
    // default device gives -1, which qMax turns into the first row.
    m_device_index = m_traits.starts_on_default_device ? qMax(0, devices.keys().indexOf(default_device)) : 0;
    ui->com_dev->setCurrentIndex(m_device_index);

    ui->btn_open->setChecked(false);
    ui->btn_open->setEnabled(any);
    ui->com_dev->setEnabled(any);
    ui->slider_volume->setEnabled(any);
    update_icon(any);
}

void audio_source_card::set_open(bool open)
{
    // Without a device the switch is disabled, and the user could not turn it off again.
    if (open && current_id().isEmpty())
        return;
    ui->btn_open->setChecked(open);
    if (open)
        apply(current_id(), volume());
    else
        silence();
    ui->com_dev->setEnabled(open);
    ui->slider_volume->setEnabled(open);
    update_icon(open);
}

bool audio_source_card::is_open() const
{
    return ui->btn_open->isChecked();
}

void audio_source_card::update_icon(bool open)
{
    ui->lab_icon->setPixmap(QIcon(open ? m_traits.open_picture : m_traits.closed_picture).pixmap(ui->lab_icon->size()));
}

float audio_source_card::volume() const
{
    return float(ui->slider_volume->value());
}

void audio_source_card::get_device(QString& id, float& volume) const
{
    id = current_id();
    volume = this->volume();
}

void audio_source_card::set_device(const QString& id, float volume)
{
    // Both blockers matter: the slider would otherwise send the volume to the engine even while
    // the card is off, and the list would switch the card on as if the user had chosen.
    const QSignalBlocker slider_blocker(ui->slider_volume);
    const QSignalBlocker list_blocker(ui->com_dev);
    ui->slider_volume->setValue(int(volume));
    if (const int index = ui->com_dev->findData(id); index >= 0) {
        m_device_index = index;
        ui->com_dev->setCurrentIndex(index);
    }
    if (is_open())
        apply(id, volume);
}

void audio_source_card::set_title(const QString& title)
{
    ui->lab_title->setText(title);
    // The cards give their title at each change of language: the list's own entries follow it.
    for (int row = 0; row < ui->com_dev->count(); ++row) {
        // Rows are recognised by their stored data, not by their text, which is still in the
        // previous language at this point.
        const QString key = ui->com_dev->itemData(row, device_name_role).toString();
        if (ui->com_dev->itemData(row).toString() == more_options) {
            ui->com_dev->setItemText(row, tr(more_options));
        } else if (key == device_lists::default_device) {
            ui->com_dev->setItemText(row, device_lists::shown_name(key));
            ui->com_dev->setItemData(row, device_lists::shown_name(key), Qt::ToolTipRole);
        }
    }
    // A disabled switch with a single row means that load_devices() found no device, so that row
    // is the placeholder.
    if (!ui->btn_open->isEnabled() && ui->com_dev->count() == 1)
        ui->com_dev->setItemText(0, tr(no_device));
}

void audio_source_card::on_device_chosen()
{
    if (current_id() == more_options) {
        // Going back to the remembered row must not count as choosing a device, or this method
        // would run again and send that device to the engine.
        const QSignalBlocker blocker(ui->com_dev);
        ui->com_dev->setCurrentIndex(m_device_index);
        emit sig_audio_more_option();
        return;
    }
    // Remembered before anything else, so that a later "More Options" returns to this device. The
    // signal comes last, once the engine has been given the device.
    m_device_index = ui->com_dev->currentIndex();
    set_open(true);
    emit sig_change_dev(current_id());
}

void audio_source_card::apply(const QString& id, float volume)
{
    // A new device starts at full volume.
    apply_device(id);
    apply_volume(volume);
}

QString audio_source_card::current_id() const
{
    return ui->com_dev->currentData().toString();
}
