#pragma once

#include "vesk_widgets/upgrade/CardWindow.h"

#include <QDialog>

class QTextBrowser;

/// The base of the modal update windows.
class ugBaseDialog : public CardWindow<QDialog>
{
    Q_OBJECT
    /// Tells a host that the window wants nothing dimmed behind it.
    Q_PROPERTY(bool m_bNoUseMaskLayer READ noUseMaskLayer WRITE setNoUseMaskLayer NOTIFY myNoUseMaskLayerChanged)

public:
    explicit ugBaseDialog(QWidget* parent = nullptr);

    bool noUseMaskLayer() const { return m_bNoUseMaskLayer; }
    void setNoUseMaskLayer(bool on);

signals:
    void myNoUseMaskLayerChanged();

protected:
    /// How the user can get rid of the dialog, apart from its buttons.
    enum class Dismissal { AsUsual, NotByKeys, Never };

    /// Any but the usual one also makes the dialog a tool window.
    void setDismissal(Dismissal dismissal);

    /// Shows HTML from the update server; its links open in the browser.
    static void showReleaseNotes(QTextBrowser* browser, const QString& html);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_bNoUseMaskLayer = true;
    Dismissal m_dismissal = Dismissal::AsUsual;
};
