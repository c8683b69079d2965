/*
 * Binds the download engine's functions at run time, so the program can start without the library.
 * Building an EngineLibrary resolves the entries one after another, and each EntryPoint keeps the
 * pointer it found or null. Callers use the entries like ordinary functions and see a missing one
 * only through its fallback result.
 */
#pragma once

#include "platform/download_engine/veskmobileutil.h"

#include <QLibrary>

#include <type_traits>

// Left undefined on purpose: only the specialisation below, for function types, can be used.
template <typename Signature>
class EntryPoint;

/// A function of a library that may be missing. A missing one does nothing and returns -1 or false.
template <typename Result, typename... Arguments>
class EntryPoint<Result(Arguments...)>
{
public:
    // resolve() loads the library when needed and returns null on failure. The cast is unchecked,
    // so the declared signature must match the export.
    EntryPoint(QLibrary& library, const char* name) : m_function(reinterpret_cast<Function>(library.resolve(name))) {}

    Result operator()(Arguments... arguments) const
    {
        if (m_function)
            return m_function(arguments...);
        // -1 keeps a missing int function distinct from one that returned 0. Other results are
        // value-initialised, such as false, and void returns nothing.
        if constexpr (std::is_same_v<Result, int>)
            return -1;
        else
            return Result();
    }

private:
    using Function = Result (*)(Arguments...);
    Function m_function;
};

/// The download engine's exports, resolved by name. The library is never unloaded.
struct EngineLibrary {
    explicit EngineLibrary(const QString& path) : library(path) {}

    // Must stay above the entries: members are initialised in declaration order, and each entry
    // resolves through this one.
    QLibrary library;

    // clang-format off
#define ENTRY(name) EntryPoint<decltype(veskmobileutil::name)> name{library, #name}
    // clang-format on
    ENTRY(downloadFile);
    ENTRY(pauseDownload);
    ENTRY(goonDownload);
    ENTRY(cancelDownoad);
    ENTRY(removeDownloadParts);
    ENTRY(stopDownload);
    ENTRY(setHightSpeedDownload);
    ENTRY(terminationAll);
    ENTRY(unzipfile);
    ENTRY(checkUpdateYoutbueDl);
    ENTRY(parseUtubedlUrl);
    ENTRY(requestFromRemoteWwebServer);
    ENTRY(setProxyServer);
    ENTRY(search);
    ENTRY(associate);
    ENTRY(associateHistory);
    ENTRY(saveAssociateHistory);
    ENTRY(eraseAssociateHistory);
    ENTRY(setDownloadTask);
    ENTRY(parseUrl);
    ENTRY(rsaEncrypt);
    ENTRY(rsaDecrypt);
    ENTRY(performRemoteUrl);
    ENTRY(getMediaDuration);
    ENTRY(isSearchlistUrl);
    ENTRY(isPageReaderInstalled);
    ENTRY(isSearchMixedUlr);
    ENTRY(isUrlInSupportedSites);
    ENTRY(convertSubtitleToLyrics);
    ENTRY(convertVideoToMp3);
    ENTRY(isLoginCookiesTagMatched);
    ENTRY(setMediaMetadatas);
    ENTRY(setDownloadingCallback);
    ENTRY(setDownloadBeginCallback);
    ENTRY(setDownloadDoneCallback);
    ENTRY(setDownloadOperateStateCallback);
    ENTRY(setParseUtubedlUrlCallback);
    ENTRY(setRequestFromRemoteWwebServerCallback);
    ENTRY(setSearchResultCallback);
    ENTRY(setAssociateCallback);
    ENTRY(setAssociateHistoryCallback);
    ENTRY(setPerformRemoteUrlCallback);
    ENTRY(setConvertProgressCallback);
    ENTRY(setConvertSubtitleToLyricsCallback);
    ENTRY(setConvertVideoToMp3Callback);
    ENTRY(setSitesLoginUrlInfoCallback);
#undef ENTRY
};
