#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class play_volumeClass;
}

/// The small vertical slider above the player's volume button. Its owner places, shows and hides it.
class play_volume : public QWidget
{
    Q_OBJECT

public:
    /// In percent of a file's own level.
    static constexpr int loudest = 125;

    explicit play_volume(QWidget* parent = nullptr);
    ~play_volume() override;

    void set_value(int volume);

signals:
    /// For every change, also one made by set_value().
    void sig_volume_change(int val);
    /// It has left the screen. To hide it, call setVisible(false).
    void hide();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::play_volumeClass> ui;
};
