/*
 * Gives the paths of the product's folders and guards the files kept in them. Before a stored file
 * is opened, what lies at its path is examined without following links, renamed aside if it is not
 * the user's own regular file, and then made private. Renames are told to one receiver, or queued
 * under a mutex until there is one. A lock on the data folder, taken once and kept in a static,
 * tells processes that share the folder apart.
 */
#include "platform/base/folders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString product_folder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/Quelmo";
}

// The mutex guards both the receiver and the queue, since files may be set aside on any thread.
struct set_aside_notices {
    std::mutex mutex;
    std::function<void(const QString&, const QString&)> receiver;
    /// Those set aside before there was a receiver.
    QList<std::pair<QString, QString>> waiting;
};

set_aside_notices& notices()
{
    static set_aside_notices state;
    return state;
}

/// The first free name of "NAME.set-aside-STAMP", "NAME.set-aside-STAMP-1", ... that what lay at the path is renamed
/// to, never over another file; empty when it cannot be moved.
QString set_aside(const QString& path)
{
    const QString stem = path + ".set-aside-" + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    constexpr int tries = 100;
    for (int number = 0; number < tries; ++number) {
        const QString name = number == 0 ? stem : stem + '-' + QString::number(number);
        // The kernel checks for the name and renames in one step, so a file that appears in
        // between is not overwritten. Only EEXIST leads to the next number; another error would be
        // the same for every name.
        if (renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                      RENAME_NOREPLACE) == 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace

QString program_folder()
{
    static const QString folder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
    return folder;
}

QString data_folder()
{
    return product_folder(QStandardPaths::GenericDataLocation);
}

QString config_folder()
{
    return product_folder(QStandardPaths::GenericConfigLocation);
}

QString cache_folder()
{
    return product_folder(QStandardPaths::GenericCacheLocation);
}

QString log_folder()
{
    return data_folder() + "/logs";
}

QString make_writable_folder(const QString& path)
{
    const auto reason = [](int error) { return QString::fromStdString(std::generic_category().message(error)); };
    // The cleaned path is absolute and has no trailing slash, so "/a/b/c" is made as "/a", "/a/b"
    // and, when no further slash is found, "/a/b/c".
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // Level by level, so that the reason is that of the first level that cannot be made.
    for (int end = folder.indexOf('/', 1);; end = folder.indexOf('/', end + 1)) {
        const QByteArray level = end < 0 ? folder : folder.left(end);
        // EEXIST says only that something has this name. If it is a file, the next level fails
        // with ENOTDIR, or the check for a folder below catches it at the last level.
        if (mkdir(level.constData(), 0777) != 0 && errno != EEXIST)
            return reason(errno);
        if (end < 0)
            break;
    }
    struct stat status = {};
    if (stat(folder.constData(), &status) != 0)
        return reason(errno);
    if (!S_ISDIR(status.st_mode))
        return reason(ENOTDIR);
    // Making a file in a folder takes the right to write to it and to search it.
    if (access(folder.constData(), W_OK | X_OK) != 0)
        return reason(errno);
    return {};
}

bool make_private_file(const QString& path)
{
    // Not blocking, for a pipe of that name.
    const int file = open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (file < 0)
        return false;
    struct stat status = {};
    // Type and rights are checked and changed through the descriptor, so they concern the very
    // file that was opened, whatever happens to the path meanwhile. The mode given to open()
    // counts only for a new file; an existing one with 0644 is brought to 0600 by fchmod().
    const bool made = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                      ((status.st_mode & 0777) == 0600 || fchmod(file, 0600) == 0);
    close(file);
    return made;
}

bool is_own_regular_file(const QString& path)
{
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == geteuid();
}

bool is_regular_file(const QString& path)
{
    struct stat status = {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool set_aside_foreign_file(const QString& path)
{
    struct stat status = {};
    // lstat() looks at a link itself, so a link to the user's own file is moved aside too. Where
    // nothing lies at the path, it is free.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0 ||
        (S_ISREG(status.st_mode) && status.st_uid == geteuid()))
        return true;
    const QString moved_to = set_aside(path);
    if (moved_to.isEmpty()) {
        qWarning("%s is not a file of this user's and cannot be moved aside: it is not used", qUtf8Printable(path));
        return false;
    }
    qWarning("%s was not a file of this user's: it was moved aside to %s", qUtf8Printable(path),
             qUtf8Printable(moved_to));
    // Copied under the lock but called after it is released, so that a receiver may itself set
    // files aside or change the receiver without a deadlock.
    std::function<void(const QString&, const QString&)> receiver;
    {
        set_aside_notices& state = notices();
        const std::lock_guard<std::mutex> lock(state.mutex);
        receiver = state.receiver;
        if (!receiver)
            state.waiting.append({path, moved_to});
    }
    if (receiver)
        receiver(path, moved_to);
    return true;
}

bool claim_stored_file(const QString& path)
{
    // The order matters: make_private_file() creates or opens the path, which must not happen
    // while something foreign still lies there.
    return set_aside_foreign_file(path) && make_private_file(path);
}

void set_aside_notice(std::function<void(const QString& path, const QString& moved_to)> notice)
{
    QList<std::pair<QString, QString>> waiting;
    {
        set_aside_notices& state = notices();
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.receiver = notice;
        // Receiver and queue change under one lock, so each file is told once: either from this
        // queue or directly by set_aside_foreign_file(). An empty receiver leaves the queue for
        // the next one.
        if (notice)
            waiting.swap(state.waiting);
    }
    for (const auto& [path, moved_to] : waiting)
        notice(path, moved_to);
}

void release_space_beyond_end(const QString& path)
{
    const int file =
        open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return;
    constexpr off_t block_unit = 512;
    struct stat status = {};
    // st_blocks counts units of 512 bytes. A file of 1000 bytes with 16 blocks holds 8192 and is
    // truncated to 1000; with 8 blocks it holds 4096 and passes the test as well, since the last
    // block is rarely full.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_blocks * block_unit > status.st_size) {
        // A truncation to its own length gives it back, and stamps the file as changed.
        if (ftruncate(file, status.st_size) == 0) {
            const timespec times[2] = {status.st_atim, status.st_mtim};
            futimens(file, times);
        }
    }
    close(file);
}

QString file_identity(const QString& path)
{
    struct statx status = {};
    constexpr unsigned int asked = STATX_TYPE | STATX_INO | STATX_NLINK | STATX_BTIME;
    // The mask tells which fields the file system really filled in, so type and link count are
    // used only when it names them.
    if (statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, asked,
              &status) != 0 ||
        (status.stx_mask & (STATX_TYPE | STATX_NLINK)) != (STATX_TYPE | STATX_NLINK) || !S_ISREG(status.stx_mode) ||
        status.stx_nlink != 1)
        return {};
    QString identity =
        QStringLiteral("%1.%2:%3").arg(status.stx_dev_major).arg(status.stx_dev_minor).arg(quint64(status.stx_ino));
    // An inode number can be used again after a deletion; the time of creation tells the two files
    // apart. Device 8.1, inode 42, made at 900 s and 5 ns gives "8.1:42:900.5".
    if (status.stx_mask & STATX_BTIME)
        identity += QStringLiteral(":%1.%2").arg(qint64(status.stx_btime.tv_sec)).arg(status.stx_btime.tv_nsec);
    return identity;
}

held_lock::held_lock(const QString& folder)
{
    // A lock needs no right to write, as on a folder that is mounted read-only. A link to the folder is followed: it
    // lies where only the folder's user may replace it, and every start reaches the same folder through it.
    m_descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (m_descriptor < 0)
        return;
    // The lock belongs to the open descriptor, which therefore stays open while it is held.
    // O_CLOEXEC keeps it from programs started later, which could otherwise hold the lock beyond
    // this process.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_state = state::held;
        return;
    }
    // Only this error means that someone else has the lock; after any other the state stays
    // failed, as it began.
    if (errno == EWOULDBLOCK)
        m_state = state::taken;
    close(m_descriptor);
    m_descriptor = -1;
}

held_lock::~held_lock()
{
    // Closing lets go of it.
    if (m_descriptor >= 0)
        close(m_descriptor);
}

namespace {

// Stays false until lock_data_folder() has run, so false alone does not mean that the lock is
// held. Atomic, as it may be read on other threads.
std::atomic<bool> lock_of_data_folder_failed{false};

} // namespace

held_lock::state lock_data_folder()
{
    // The static is initialised once, even when threads call at the same time, and keeps the lock
    // until the process exits. The folder is made first because held_lock makes nothing.
    static const std::unique_ptr<held_lock> lock = [] {
        QDir().mkpath(data_folder());
        return std::make_unique<held_lock>(data_folder());
    }();
    lock_of_data_folder_failed = lock->result() == held_lock::state::failed;
    return lock->result();
}

bool data_folder_lock_failed()
{
    return lock_of_data_folder_failed;
}

} // namespace platform
