#pragma once

#include "downloader/core/AVDownloader.h"

#include <QObject>

class DownloaderDataBase;

/// The downloader's settings. Every call reads or writes the downloads database at once. GUI thread only.
class DownloaderConfig : public QObject
{
    Q_OBJECT

public:
    static DownloaderConfig* instance();

    bool dontShowDeleteMessagebox() const { return flag("dont_show_delete_messagebox"); }
    void setDontShowDeleteMessagebox(bool on) { store("dont_show_delete_messagebox", on); }

    bool smartMode() const { return flag("smart_mode"); }
    void setSmartMode(bool on) { store("smart_mode", on); }

    QString smartModeMediaFormat() const { return text("smart_mode_media_format"); }
    void setSmartModeMediaFormat(const QString& format) { store("smart_mode_media_format", format); }

    int smartModeVideoQuality() const { return number("smart_mode_video_quality", AVDownloader::BEST_VIDEO_QUALITY); }
    void setSmartModeVideoQuality(int height) { store("smart_mode_video_quality", height); }

    int smartModeAudioQuality() const { return number("smart_mode_audio_quality", AVDownloader::BEST_AUDIO_QUALITY); }
    void setSmartModeAudioQuality(int kbps) { store("smart_mode_audio_quality", kbps); }

    QString smartModeSubtitleLanguage() const { return text("smart_mode_subtitle_language", "en"); }
    void setSmartModeSubtitleLanguage(const QString& code) { store("smart_mode_subtitle_language", code); }

    bool isSmartModeDownloadSubtitle() const { return flag("is_smart_mode_download_subtitle"); }
    void setIsSmartModeDownloadSubtitle(bool on) { store("is_smart_mode_download_subtitle", on); }

    bool isSettingsDownloadSubtitle() const { return flag("is_settings_download_subtitle"); }
    void setIsSettingsDownloadSubtitle(bool on) { store("is_settings_download_subtitle", on); }

    QString settingsSubtitleLanguage() const { return text("settings_subtitle_language", "en"); }
    void setSettingsSubtitleLanguage(const QString& code) { store("settings_subtitle_language", code); }

    int settingsVideoDownloadQuality() const
    {
        return number("settings_video_download_quality", AVDownloader::BEST_VIDEO_QUALITY);
    }
    void setSettingsVideoDownloadQuality(int height) { store("settings_video_download_quality", height); }

    int settingsAudioDownloadQuality() const
    {
        return number("settings_audio_download_quality", AVDownloader::BEST_AUDIO_QUALITY);
    }
    void setSettingsAudioDownloadQuality(int kbps) { store("settings_audio_download_quality", kbps); }

    /// Always "vtt", whatever is stored.
    QString settingsSubtitleFormat() const;
    void setSettingsSubtitleFormat(const QString& format) { store("settings_subtitle_format", format); }

    int settingsMaxDownloadTasks() const { return number("settings_max_download_tasks", 0); }
    /// Announces the count, also an unchanged one.
    void setSettingsMaxDownloadTasks(int count);

    QString settingsLanguage() const { return text("settings_language"); }
    void setSettingsLanguage(const QString& code) { store("settings_language", code); }

    QString settingsMediaFormat() const { return text("settings_media_format"); }
    void setSettingsMediaFormat(const QString& format) { store("settings_media_format", format); }

    QString settingsStoragePath() const { return text("settings_storage_path"); }
    void setSettingsStoragePath(const QString& folder) { store("settings_storage_path", folder); }

signals:
    void sSettingMaxDownloadTasksChange(int nCount);

private:
    DownloaderConfig();

    QString text(const char* key, const QString& whenEmpty = {}) const;
    int number(const char* key, int whenZero) const;
    bool flag(const char* key) const;
    void store(const char* key, const QString& value);
    void store(const char* key, int value);

    DownloaderDataBase* m_database;
};
