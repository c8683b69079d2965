#pragma once

#include "source_card.h"

#include <memory>

namespace Ui {
class audio_source_card;
}

/// What the microphone and system-sound cards share: a device list, a volume and a switch that drive the engine.
class audio_source_card : public source_card
{
    Q_OBJECT

public:
    ~audio_source_card() override;

    /// Rebuilds the list from the engine and unchecks the switch; follow it with set_open().
    void load_devices();
    /// Switches the card and the engine's source. Emits nothing.
    void set_open(bool open);
    bool is_open() const;
    void update_icon(bool open);

    /// Volumes run from 1 to full_volume.
    float volume() const;
    void get_device(QString& id, float& volume) const;
    /// The engine hears of it only while the card is on.
    void set_device(const QString& id, float volume);

signals:
    /// The user chose a device, and the engine has it.
    void sig_change_dev(const QString& id);
    /// The user chose "More Options"; the list already shows a device again.
    void sig_audio_more_option();

protected:
    struct traits {
        const char* source_id;
        const char* list_name;
        const char* open_picture;
        const char* closed_picture;
        bool starts_on_default_device; ///< Else on the first of the list.
    };

    audio_source_card(const traits& traits, QWidget* parent);

    void set_title(const QString& title);

    virtual void apply_device(const QString& id) = 0;
    virtual void apply_volume(float volume) = 0;
    virtual void silence() = 0;
    /// The user clicked the switch; the engine has not heard of it yet.
    virtual void announce_switch(bool open) = 0;

private:
    void on_device_chosen();
    void apply(const QString& id, float volume);
    QString current_id() const;

    const traits m_traits;
    const std::unique_ptr<Ui::audio_source_card> ui;
    int m_device_index = 0; ///< Where the list returns to after "More Options".
};
