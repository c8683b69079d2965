#pragma once

/// The downloader's enumerations. Their values are stored and exchanged with the engine.
namespace AVDownloader {

/// One value at a time. The engine may report others, which are kept as they are.
enum ProgressState : int {
    PROGRESS_NONE = 0,
    PROGRESS_DOWNLOADING = 1,
    PROGRESS_PAUSED = 2,
    PROGRESS_WAITING = 8,
    PROGRESS_CONVERTING_MUSIC = 16,
    PROGRESS_MERGING_VIDEO = 32,
    PROGRESS_FAILED = 64,
    PROGRESS_ENGINE_IDLE = 128,
    PROGRESS_ENGINE_BUSY = 1024,
    PROGRESS_REPARSING = 4096,
};

enum FileType : unsigned {
    FILE_DOWNLOADING_MUSIC = 0x1,
    FILE_DOWNLOADING_VIDEO = 0x2,
    FILE_DOWNLOADING_IMAGE = 0x4,
    FILE_DOWNLOADING_PHOTO = 0x8,
    FILE_DOWNLOADING_STREAM = 0x20,
    FILE_DOWNLOADING_MPD = 0x40,
};

/// The columns that an update of a library row writes.
enum LibraryField {
    FIELD_DURATION = 0x1,
    FIELD_DOWNLOAD_URL = 0x2,
    FIELD_TITLE = 0x4,
    FIELD_FILESIZE = 0x8,
    FIELD_SNAPSHOT = 0x10,
    FIELD_SHOW_SNAPSHOT = 0x20,
    FIELD_FAVICON = 0x40,
    FIELD_QUALITY = 0x80,
    FIELD_SPEC_QUALITY = 0x100,
    FIELD_HAS_CC = 0x200,
    FIELD_FILETYPE = 0x400,
    FIELD_DISPLAY_STATE = 0x800,
    FIELD_DOWNLOAD_STATE = 0x1000,
    FIELD_DOWNLOADED_PATH = 0x2000,
};

/// HTTP statuses, and the error codes that take their place in a record.
enum StatusCode {
    STATUS_WRITE_ERROR = 23,
    STATUS_OK = 200,
    STATUS_PARTIAL_CONTENT = 206,
    STATUS_FORBIDDEN = 403,
    STATUS_INTERNAL_ERROR = 3006,
    STATUS_PARSE_ERROR = 3008,
    STATUS_REDIRECTED = 10003,
};

/// The values of "Best" in the quality box.
constexpr int BEST_VIDEO_QUALITY = 8640;
constexpr int BEST_AUDIO_QUALITY = 512;

/// The thread index of an engine report about the whole task.
constexpr int WHOLE_TASK = -1;

} // namespace AVDownloader
