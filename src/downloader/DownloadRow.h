#pragma once

#include <QListWidget>

class LibraryItem;
class QLabel;
class RowMenu;
class RowPicture;

/// What the rows of the two download lists share. A row changes no record; it asks its page by signals.
class DownloadRow : public QWidget
{
public:
    int fileId() const { return m_fileId; }

    /// The position in the list, from 1.
    void setOrder(int number);
    /// A badge such as "1080P", for a video from 720 lines up.
    void setQuality(const LibraryItem& item);
    void setThumbnail(const QString& url);
    void setSiteIcon(const QString& url);

    /// The rows of a list from the top.
    template <typename Row = DownloadRow>
    static QVector<Row*> rowsOf(const QListWidget* list)
    {
        QVector<Row*> rows;
        for (int i = 0; i < list->count(); ++i)
            rows << static_cast<Row*>(list->itemWidget(list->item(i)));
        return rows;
    }
    static void renumber(const QListWidget* list);

    /// Puts the row into a list, which owns it from then on.
    void insertInto(QListWidget* list, int position, int height);
    /// Takes the row out of its list. It is deleted later, so this may be called from the row's own signals.
    void removeFromList();
    QListWidgetItem* listItem() const { return m_listItem; }

protected:
    /// The labels of the subclass's form that this class fills.
    struct Labels {
        QLabel* order;
        QLabel* thumbnail;
        QLabel* duration;
        QLabel* siteIcon;
        QLabel* quality;
    };

    DownloadRow(int fileId, QWidget* parent);
    void useLabels(const Labels& labels);

    /// Hides the badge for an unknown duration.
    void showDuration(const QString& text);
    void showMenu(RowMenu* menu, QPoint position);

    /// Shows or hides what the row shows only while the pointer is over it.
    virtual void showPointerDetails(bool underPointer) = 0;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onMenuClose();
    void followPointer();

    int m_fileId;
    QListWidgetItem* m_listItem = nullptr;
    Labels m_labels{};
    RowPicture* m_thumbnail = nullptr;
    RowPicture* m_siteIcon = nullptr;
};
