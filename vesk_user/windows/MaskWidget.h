#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class MaskWidget;
}

/// A dimming layer that shows and hides together with the windows whose object names it holds.
class MaskWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names WRITE setNames)

public:
    explicit MaskWidget(QWidget* parent = nullptr);
    /// Covers `maskParent` at once.
    MaskWidget(const QStringList& names, QWidget* maskParent, QWidget* parent);
    ~MaskWidget() override;

    static MaskWidget* instance();

    void setMaskParent(QWidget* widget);
    QStringList names() const { return m_names; }
    void setNames(const QStringList& names);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();

    std::unique_ptr<Ui::MaskWidget> ui;
    QStringList m_names;
};
