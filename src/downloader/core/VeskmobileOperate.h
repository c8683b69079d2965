#pragma once

/// An engine request that can be repeated after a sign-in. Each has a param text of fields joined by ";".
enum VeskmobileOperate {
    OPERATE_NONE = 0,
    OPERATE_SEARCH = 1,        ///< searchIndxId;datetime;searchSiteType
    OPERATE_PARSE_UTUBEDL = 2, ///< page;downloadIdx
    OPERATE_PARSE_URL = 4,     ///< type;quality;subtitleFormat;subtitleLanguage;savePath;flag;param
    OPERATE_PARSE_FLAGGED = 8, ///< page;downloadIdx
    OPERATE_REPARSE_ITEM = 16, ///< fileId
};
