#pragma once

#include <QDialog>

/// An empty dialog, reserved for messages about hot keys.
class hotkey_msgbox : public QDialog
{
    Q_OBJECT

public:
    explicit hotkey_msgbox(QWidget* parent = nullptr);
};
