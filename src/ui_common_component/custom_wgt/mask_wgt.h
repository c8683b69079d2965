#pragma once

#include <QDialog>
#include <QStringList>

/// Dims a window's content (the cover) while a dialog opened from that window is up.
class mask_wgt : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names WRITE set_names)

public:
    /// A hidden mask, to be placed with cover_widget().
    explicit mask_wgt(QWidget* parent = nullptr);
    /// Dims the cover until destroyed, and hides and shows with the windows of these object names.
    mask_wgt(QStringList names, QWidget* cover, QWidget* parent = nullptr);

    /// The shared, normally hidden mask. It dies with a cover that it lies on, so do not keep the pointer.
    static mask_wgt* instance();

    /// Lays the mask over the cover; a null cover takes it off.
    void cover_widget(QWidget* cover);

    QStringList names() const { return m_names; }
    void set_names(const QStringList& names) { m_names = names; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow_shown(QObject* shown);

    QStringList m_names;
};
