#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class LoadingWd;
}

/// A busy overlay: a dark panel with a running spinner, both growing with the overlay's width.
class LoadingWd : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingWd(QWidget* parent = nullptr);
    ~LoadingWd() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::LoadingWd> ui;
};
