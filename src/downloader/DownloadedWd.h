#pragma once

#include "downloader/core/LibraryItem.h"

#include <QWidget>

#include <memory>

class DownloadedListItemWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class DownloadedWdClass;
}

/// The finished downloads, newest first, in a Video and an Audio list that each have a search box.
class DownloadedWd : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadedWd(QWidget* parent = nullptr);
    ~DownloadedWd() override;

    /// Deletes the records and the files of both lists, without asking. Rows that a search hides go too.
    void removeAllItems();
    /// Counts the rows that a search hides too.
    int currentListCount() const;
    void clearSearchEdits();

signals:
    void sVisibleSearchCtl(bool visible);
    void sig_go_home();
    /// After a change of tab or rows: whether the current tab shows any.
    void sEnableDeleteBtn(bool enable);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The widgets of the Video or the Audio tab.
    struct Tab {
        QPushButton* button;
        QLabel* icon;
        QLabel* caption;
        QWidget* searchBox;
        QLineEdit* searchEdit;
        QPushButton* searchButton;
        QWidget* page;
        QListWidget* list;
    };

    void onArchiveLibraryItem(const LibraryItemPtr& item);
    void onRemoveLibraryItem(const LibraryItemPtr& item);
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onCopyLink(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onOperateWdRemoveItem(int fileId);
    /// Marks the record seen and returns it; null when there is none.
    LibraryItemPtr onClickedItem(int fileId);

    void loadItems();
    DownloadedListItemWidget* addItem(const LibraryItemPtr& item);
    const Tab& tabOf(const LibraryItem& item) const;
    /// The downloaded file; empty, after telling the user, when it is gone.
    QString existingFile(int fileId);

    void switchTab(const Tab& tab);
    /// Applies both search texts and brings the captions and the shown page in line with the result.
    void refreshView();
    /// Hides the rows whose file name lacks `text`, and counts the others.
    static int filterList(const QString& text, QListWidget* list);

    std::unique_ptr<Ui::DownloadedWdClass> ui;
    Tab m_video{};
    Tab m_audio{};
    const Tab* m_current = &m_video;
};
