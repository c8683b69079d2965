#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class LoadingWd;
}

/// The busy veil of an account window: it dims the form a little, takes its clicks and spins in the middle.
class LoadingWd : public QFrame
{
    Q_OBJECT

public:
    explicit LoadingWd(QWidget* parent);
    ~LoadingWd() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::LoadingWd> ui;
};
