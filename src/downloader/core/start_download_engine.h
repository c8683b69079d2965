#pragma once

/// Creates the bridge to the download engine and tells the engine its data folder and the system's proxy. Call it once,
/// before anything else of the downloader is used.
void start_download_engine();
