#pragma once

#include <QDialog>

class QCefView;

/// A frameless dialog filled by a web page. The page calls objName_receiveData(json) to close the dialog
/// ({"type": "closePage"}) or to open an address in the user's browser ({"type": "openUrl", "url": ...}).
class miniblink : public QDialog
{
    Q_OBJECT

public:
    explicit miniblink(QWidget* parent = nullptr);

    /// Makes the view and fixes the dialog's size. Without a view the slots do nothing.
    void initView(int width, int height);
    void showView();
    void moveTo(const QPoint& pos) { move(pos); }

public slots:
    void load(const QString& url, bool file = false);
    void setHtml(const QString& html, const QString& baseUrl);
    void runJs(const QString& js);
    void onRevice(const QString& message);

signals:
    void loadFinished(bool ok);
    void receiveDataFromJs(QString data);
    void sig_close_page();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCefView* m_view = nullptr;
};
