/*
 * Turns numeric error codes into readable names. One constant table holds an English name for each
 * known code, and error_name_of() searches it for both public functions. One of them hands out the
 * English name as it stands, the other uses the same name as the key for a translation. Nothing is
 * cached, so a change of the installed translators shows from the next call on.
 */
#include "vesk_core/network_errors.h"

#include <QCoreApplication>

namespace {

// One row of the table. It holds only plain constants, so the whole table can be constexpr and
// needs no set-up at program start.
struct error_name {
    // The sources share one range of numbers without overlapping: libcurl has 1 to 96, the
    // download engine 98 and 3006 to 3008, and HTTP 400 to 503 with gaps. A caller therefore
    // passes the bare number and need not say where it came from. A new code must not repeat one
    // that is already taken.
    int code;
    // Points to a string literal, which lives as long as the program, so the pointer can be handed
    // out without copying. The text is also the key in the translation catalogues: after a change
    // of wording here, the old translation is no longer found until the catalogues follow.
    const char* name;
};

// QT_TRANSLATE_NOOP leaves just the literal in the table and marks it for lupdate, which collects
// the texts from the source. The context "network_errors" has to be the same in each row and in
// the call of translate(), or the lookup misses. Codes without a row, such as 0, 97 or 402, are
// reported as unknown.
constexpr error_name error_names[] = {
    // libcurl
    {1, QT_TRANSLATE_NOOP("network_errors", "UNSUPPORTED PROTOCOL")},
    {2, QT_TRANSLATE_NOOP("network_errors", "FAILED INIT")},
    {3, QT_TRANSLATE_NOOP("network_errors", "URL MALFORMAT")},
    {4, QT_TRANSLATE_NOOP("network_errors", "NOT BUILT IN")},
    {5, QT_TRANSLATE_NOOP("network_errors", "COULDNT RESOLVE PROXY")},
    {6, QT_TRANSLATE_NOOP("network_errors", "COULDNT RESOLVE HOST")},
    {7, QT_TRANSLATE_NOOP("network_errors", "COULDNT CONNECT")},
    {8, QT_TRANSLATE_NOOP("network_errors", "WEIRD SERVER REPLY")},
    {9, QT_TRANSLATE_NOOP("network_errors", "REMOTE ACCESS DENIED")},
    {10, QT_TRANSLATE_NOOP("network_errors", "FTP ACCEPT FAILED")},
    {11, QT_TRANSLATE_NOOP("network_errors", "FTP WEIRD PASS REPLY")},
    {12, QT_TRANSLATE_NOOP("network_errors", "FTP ACCEPT TIMEOUT")},
    {13, QT_TRANSLATE_NOOP("network_errors", "FTP WEIRD PASV REPLY")},
    {14, QT_TRANSLATE_NOOP("network_errors", "FTP WEIRD 227 FORMAT")},
    {15, QT_TRANSLATE_NOOP("network_errors", "FTP CANT GET HOST")},
    {16, QT_TRANSLATE_NOOP("network_errors", "HTTP2 PROBLEM")},
    {17, QT_TRANSLATE_NOOP("network_errors", "FTP COULDNT SET TYPE")},
    {18, QT_TRANSLATE_NOOP("network_errors", "PARTIAL FILE")},
    {19, QT_TRANSLATE_NOOP("network_errors", "FTP COULDNT RETR FILE")},
    {20, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE20")},
    {21, QT_TRANSLATE_NOOP("network_errors", "QUOTE ERROR")},
    {22, QT_TRANSLATE_NOOP("network_errors", "HTTP RETURNED ERROR")},
    {23, QT_TRANSLATE_NOOP("network_errors", "WRITE ERROR")},
    {24, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE24")},
    {25, QT_TRANSLATE_NOOP("network_errors", "UPLOAD FAILED")},
    {26, QT_TRANSLATE_NOOP("network_errors", "READ ERROR")},
    {27, QT_TRANSLATE_NOOP("network_errors", "OUT OF MEMORY")},
    {28, QT_TRANSLATE_NOOP("network_errors", "OPERATION TIMEDOUT")},
    {29, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE29")},
    {30, QT_TRANSLATE_NOOP("network_errors", "FTP PORT FAILED")},
    {31, QT_TRANSLATE_NOOP("network_errors", "FTP COULDNT USE REST")},
    {32, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE32")},
    {33, QT_TRANSLATE_NOOP("network_errors", "RANGE ERROR")},
    {34, QT_TRANSLATE_NOOP("network_errors", "HTTP POST ERROR")},
    {35, QT_TRANSLATE_NOOP("network_errors", "SSL CONNECT ERROR")},
    {36, QT_TRANSLATE_NOOP("network_errors", "BAD DOWNLOAD RESUME")},
    {37, QT_TRANSLATE_NOOP("network_errors", "FILE COULDNT READ FILE")},
    {38, QT_TRANSLATE_NOOP("network_errors", "LDAP CANNOT BIND")},
    {39, QT_TRANSLATE_NOOP("network_errors", "LDAP SEARCH FAILED")},
    {40, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE40")},
    {41, QT_TRANSLATE_NOOP("network_errors", "FUNCTION NOT FOUND")},
    {42, QT_TRANSLATE_NOOP("network_errors", "ABORTED BY CALLBACK")},
    {43, QT_TRANSLATE_NOOP("network_errors", "BAD FUNCTION ARGUMENT")},
    {44, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE44")},
    {45, QT_TRANSLATE_NOOP("network_errors", "INTERFACE FAILED")},
    {46, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE46")},
    {47, QT_TRANSLATE_NOOP("network_errors", "TOO MANY REDIRECTS")},
    {48, QT_TRANSLATE_NOOP("network_errors", "UNKNOWN OPTION")},
    {49, QT_TRANSLATE_NOOP("network_errors", "TELNET OPTION SYNTAX")},
    {50, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE50")},
    {51, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE51")},
    {52, QT_TRANSLATE_NOOP("network_errors", "GOT NOTHING")},
    {53, QT_TRANSLATE_NOOP("network_errors", "SSL ENGINE NOTFOUND")},
    {54, QT_TRANSLATE_NOOP("network_errors", "SSL ENGINE SETFAILED")},
    {55, QT_TRANSLATE_NOOP("network_errors", "SEND ERROR")},
    {56, QT_TRANSLATE_NOOP("network_errors", "RECV ERROR")},
    {57, QT_TRANSLATE_NOOP("network_errors", "OBSOLETE57")},
    {58, QT_TRANSLATE_NOOP("network_errors", "SSL CERTPROBLEM")},
    {59, QT_TRANSLATE_NOOP("network_errors", "SSL CIPHER")},
    {60, QT_TRANSLATE_NOOP("network_errors", "PEER FAILED VERIFICATION")},
    {61, QT_TRANSLATE_NOOP("network_errors", "BAD CONTENT ENCODING")},
    {62, QT_TRANSLATE_NOOP("network_errors", "LDAP INVALID URL")},
    {63, QT_TRANSLATE_NOOP("network_errors", "FILESIZE EXCEEDED")},
    {64, QT_TRANSLATE_NOOP("network_errors", "USE SSL FAILED")},
    {65, QT_TRANSLATE_NOOP("network_errors", "SEND FAIL REWIND")},
    {66, QT_TRANSLATE_NOOP("network_errors", "SSL ENGINE INITFAILED")},
    {67, QT_TRANSLATE_NOOP("network_errors", "LOGIN DENIED")},
    {68, QT_TRANSLATE_NOOP("network_errors", "TFTP NOTFOUND")},
    {69, QT_TRANSLATE_NOOP("network_errors", "TFTP PERM")},
    {70, QT_TRANSLATE_NOOP("network_errors", "REMOTE DISK FULL")},
    {71, QT_TRANSLATE_NOOP("network_errors", "TFTP ILLEGAL")},
    {72, QT_TRANSLATE_NOOP("network_errors", "TFTP UNKNOWNID")},
    {73, QT_TRANSLATE_NOOP("network_errors", "REMOTE FILE EXISTS")},
    {74, QT_TRANSLATE_NOOP("network_errors", "TFTP NOSUCHUSER")},
    {75, QT_TRANSLATE_NOOP("network_errors", "CONV FAILED")},
    {76, QT_TRANSLATE_NOOP("network_errors", "CONV REQD")},
    {77, QT_TRANSLATE_NOOP("network_errors", "SSL CACERT BADFILE")},
    {78, QT_TRANSLATE_NOOP("network_errors", "REMOTE FILE NOT FOUND")},
    {79, QT_TRANSLATE_NOOP("network_errors", "SSH ERROR")},
    {80, QT_TRANSLATE_NOOP("network_errors", "SSL SHUTDOWN FAILED")},
    {81, QT_TRANSLATE_NOOP("network_errors", "SOCKET NOT READY")},
    {82, QT_TRANSLATE_NOOP("network_errors", "SSL CRL BADFILE")},
    {83, QT_TRANSLATE_NOOP("network_errors", "SSL ISSUER ERROR")},
    {84, QT_TRANSLATE_NOOP("network_errors", "FTP PRET FAILED")},
    {85, QT_TRANSLATE_NOOP("network_errors", "RTSP CSEQ ERROR")},
    {86, QT_TRANSLATE_NOOP("network_errors", "RTSP SESSION ERROR")},
    {87, QT_TRANSLATE_NOOP("network_errors", "FTP BAD FILE LIST")},
    {88, QT_TRANSLATE_NOOP("network_errors", "CHUNK FAILED")},
    {89, QT_TRANSLATE_NOOP("network_errors", "NO CONNECTION AVAILABLE")},
    {90, QT_TRANSLATE_NOOP("network_errors", "SSL PINNED PUBKEY NOT MATCH")},
    {91, QT_TRANSLATE_NOOP("network_errors", "SSL INVALIDCERTSTATUS")},
    {92, QT_TRANSLATE_NOOP("network_errors", "HTTP2 STREAM ERROY")},
    {93, QT_TRANSLATE_NOOP("network_errors", "RECURSIVE API CALL")},
    {94, QT_TRANSLATE_NOOP("network_errors", "AUTH ERROR")},
    {95, QT_TRANSLATE_NOOP("network_errors", "HTTP3 PROBLEM")},
    {96, QT_TRANSLATE_NOOP("network_errors", "QUIC CONNECT ERROR")},
    // The download engine
    {98, QT_TRANSLATE_NOOP("network_errors", "OPEN FILE ERROR")},
    {3006, QT_TRANSLATE_NOOP("network_errors", "INTENEL ERROR")},
    {3007, QT_TRANSLATE_NOOP("network_errors", "DOWNLOAD ERROR")},
    {3008, QT_TRANSLATE_NOOP("network_errors", "PARSE URL ERROR")},
    // HTTP
    {400, QT_TRANSLATE_NOOP("network_errors", "HTTP INVALID REQUEST")},
    {401, QT_TRANSLATE_NOOP("network_errors", "HTTP UNAUTHORIZED")},
    {403, QT_TRANSLATE_NOOP("network_errors", "HTTP ACCESS FORBIDDEN")},
    {404, QT_TRANSLATE_NOOP("network_errors", "HTTP FILE NOT FOUND")},
    {405, QT_TRANSLATE_NOOP("network_errors", "HTTP RESOURCE FORBIDDEN")},
    {406, QT_TRANSLATE_NOOP("network_errors", "HTTP UNACCEPTABLE")},
    {407, QT_TRANSLATE_NOOP("network_errors", "HTTP PROXY AUTHENTICATION REQUIRED")},
    {410, QT_TRANSLATE_NOOP("network_errors", "HTTP NEVER AVAILABLE")},
    {412, QT_TRANSLATE_NOOP("network_errors", "HTTP PREREQUISITE FAILURE")},
    {414, QT_TRANSLATE_NOOP("network_errors", "HTTP REQUEST URI TOO LONG")},
    {500, QT_TRANSLATE_NOOP("network_errors", "HTTP INTERNAL SERVER ERROR")},
    {501, QT_TRANSLATE_NOOP("network_errors", "HTTP SERVER DOES NOT SUPPORT THE REQUEST")},
    {502, QT_TRANSLATE_NOOP("network_errors", "HTTP GATEWAY ERROR")},
    {503, QT_TRANSLATE_NOOP("network_errors", "HTTP CANNOT GET SERVICE")},
};

// Answers a valid pointer for any number, so the callers need no check for null. For 404 the
// search passes the libcurl and engine rows and stops at "HTTP FILE NOT FOUND"; for 200 it runs to
// the end and answers "UNKNOWN".
const char* error_name_of(int code)
{
    // The rows are grouped by source and not sorted, as 3008 comes before 400, so the search has
    // to be linear. With a repeated code the first row would win.
    for (const error_name& entry : error_names) {
        if (entry.code == code)
            return entry.name;
    }
    // The fallback is marked like the rows, so that it can be translated too.
    return QT_TRANSLATE_NOOP("network_errors", "UNKNOWN");
}

} // namespace

QString getNetworkErrorCodeMessage(int code)
{
    // The installed translators are not asked, so a log reads the same in any interface language.
    return error_name_of(code);
}

QString translatedNetworkErrorCodeMessage(int code)
{
    // The lookup happens at the time of the call: a text already on display keeps its old language
    // until it is fetched again. When no installed translator knows the name, translate() answers
    // the English text itself, so the result is not empty.
    return QCoreApplication::translate("network_errors", error_name_of(code));
}
