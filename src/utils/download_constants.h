#pragma once

// These statements define files that stay on the user's disk: keep them as they are, doubled blanks included.

/// The store of settings and conversion history (Database).
namespace convert_store_sql {

inline constexpr char create_config[] = "CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT "
                                        "NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)";
inline constexpr char create_convert_history[] =
    "CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "date TEXT NOT NULL, src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)";
/// Always run together, in this order.
inline constexpr const char* add_history_columns[] = {
    "ALTER TABLE convert_history ADD COLUMN convert_type TEXT;",
    "ALTER TABLE convert_history ADD COLUMN resolution TEXT;",
    "ALTER TABLE convert_history ADD COLUMN duration TEXT;",
    "ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;",
};

} // namespace convert_store_sql

/// The download library (DownloaderDataBase). create_config and create_subtitles fail when their table exists.
namespace download_store_sql {

inline constexpr char create_config[] = "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                        "param  TEXT NOT NULL, value  TEXT NOT NULL)";
inline constexpr char create_library[] =
    "CREATE TABLE IF NOT EXISTS library (fileId INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT,"
    "filesize  INTEGER,download_url  TEXT,source_url  TEXT,format  TEXT,duration TEXT,"
    "createtm TIMESTAMP default (datetime('now', 'localtime')),filetype INTEGER,download_state INTEGER,"
    "downloading_path TEXT,downloaded_path TEXT,display_state INTEGER,snapshot TEXT,favicon TEXT,"
    "quality INTEGER DEFAULT 0 NOT NULL,spec_quality INTEGER DEFAULT 0 NOT NULL,has_cc INTEGER DEFAULT 0 NOT NULL,"
    "show_snapshot INTEGER DEFAULT 0 NOT NULL,is_batch INTEGER DEFAULT 0 NOT NULL)";
inline constexpr char create_subtitles[] = "CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)";

} // namespace download_store_sql

/// The one format in which subtitles are downloaded.
inline constexpr char default_subtitle_format[] = "vtt";
