#pragma once

#include "vesk_widgets/BaseDialog.h"

#include <QPointer>
#include <QPushButton>

/// The base of the rows' pop-up menus. A menu is used once: it closes and deletes itself after an entry was chosen or
/// when it loses the focus.
class RowMenu : public BaseDialog
{
    Q_OBJECT

public:
    /// Shows the menu at a global position, moved as far as needed to lie on the screen there.
    void popUp(QPoint position);

signals:
    void sClose();

protected:
    /// The subclass sets its form up on m_mainFrame and then calls styleForm().
    explicit RowMenu(QWidget* row);
    void styleForm();

    /// Makes `button` an entry that emits `signal` while the menu is already out of sight.
    template <typename Menu>
    void addEntry(QPushButton* button, void (Menu::*signal)())
    {
        connect(button, &QPushButton::clicked, this, [this, signal] {
            const QPointer<Menu> menu = static_cast<Menu*>(this);
            hide();
            emit(menu->*signal)();
            if (menu)
                menu->close();
        });
    }

    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
