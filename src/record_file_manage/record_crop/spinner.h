#pragma once

#include <QIcon>
#include <QVariantAnimation>
#include <QWidget>

/// A picture that turns for as long as it is visible.
class spinner : public QWidget
{
public:
    explicit spinner(QWidget* parent = nullptr);

    void set_picture(const QString& path) { m_picture = QIcon(path); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override { m_angle.start(); }
    void hideEvent(QHideEvent*) override { m_angle.stop(); }

private:
    QIcon m_picture;
    QVariantAnimation m_angle;
};
