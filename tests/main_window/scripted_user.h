#pragma once

#include "platform/base/deployment.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include <functional>

inline void set_deployment(const QString& key, const QString& value)
{
    QSettings(platform::deployment::user_file(), QSettings::IniFormat).setValue(key, value);
}

/// The visible texts of a window, one to a line.
inline QString texts_of(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts.join('\n');
}

/// Reads every modal dialog that opens, and answers it; by default with Cancel.
struct scripted_user {
    scripted_user()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                read.append(texts_of(dialog));
                answer(dialog);
            }
        });
        timer.start(10);
    }

    std::function<void(QDialog*)> answer = &QDialog::reject;
    QStringList read;
    QTimer timer;
};
