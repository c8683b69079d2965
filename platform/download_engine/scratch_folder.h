#pragma once

namespace veskmobileutil {

/// Below the data folder: where unfinished downloads and their parts are kept, a folder of parts for each save path.
/// The program puts its save paths there and empties it whenever its list of downloads is empty.
constexpr char scratchSubfolder[] = "/.10c5d0172/5a869/58bb80/downloading";

/// Within it, the start of the names of the files that only yt-dlp may read: a proxy configuration, a cookie jar.
constexpr char privateFilePrefix[] = "private-";

} // namespace veskmobileutil
