#include "platform/download_engine/Engine.h"

#include "platform/base/folders.h"
#include "platform/download_engine/MediaDownload.h"
#include "platform/download_engine/addresses.h"
#include "platform/download_engine/http_fetch.h"
#include "platform/download_engine/lyrics.h"
#include "platform/download_engine/page_answer.h"
#include "platform/download_engine/scratch_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace veskmobileutil {
namespace {

constexpr int parallelParses = 4;
constexpr int parallelFetches = 6;
constexpr int mostWorkers = 64;

bool saveFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size() && file.commit();
}

} // namespace

Engine& Engine::instance()
{
    static Engine engine;
    return engine;
}

Engine::Engine()
{
    m_reports.setMaxThreadCount(1);
    m_parsers.setMaxThreadCount(parallelParses);
    m_fetchers.setMaxThreadCount(parallelFetches);
    m_workers.setMaxThreadCount(mostWorkers);
    setDataFolder(platform::data_folder());

    // The workers use Qt and call back into the program, so they end with the application object.
    qAddPostRoutine([] { instance().shutDown(); });
}

Engine::~Engine()
{
    shutDown();
}

void Engine::shutDown()
{
    m_shuttingDown = true;
    for (QThreadPool* pool : {&m_parsers, &m_fetchers, &m_workers, &m_reports}) {
        pool->clear();
        pool->waitForDone();
    }
}

template <typename Callback, typename... Arguments>
void Engine::report(const std::atomic<Callback>& callback, Arguments... arguments)
{
    m_reports.start([this, &callback, arguments...] {
        if (const Callback function = callback; function && !m_shuttingDown)
            function(arguments...);
    });
}

void Engine::setDataFolder(const QString& folder)
{
    const QMutexLocker lock(&m_mutex);
    if (folder.isEmpty())
        return;
    m_scratchFolder = QDir::cleanPath(folder + scratchSubfolder);

    // A run that was killed leaves the private files of its yt-dlp behind, a proxy password and cookies among them.
    // While no job of this run is going, none of them is in use.
    const bool busy = !m_errandCancelled.empty() || std::any_of(m_tasks.begin(), m_tasks.end(), [](const auto& task) {
        return task.second->state == Task::Running;
    });
    if (busy)
        return;
    const QDir scratch(m_scratchFolder);
    for (const QString& name : scratch.entryList({QString(privateFilePrefix) + '*'}, QDir::Files | QDir::Hidden))
        QFile::remove(scratch.filePath(name));
}

void Engine::setProxy(const QUrl& proxy)
{
    const QMutexLocker lock(&m_mutex);
    m_proxy = proxy;
}

void Engine::setTaskLimit(int count)
{
    const QMutexLocker lock(&m_mutex);
    m_taskLimit = std::max(count, 1);
    startQueuedTasks();
}

int Engine::parse(const ParseRequest& request, const QString& cookies)
{
    {
        // The download of the same page needs them too, and its call brings none.
        const QMutexLocker lock(&m_mutex);
        m_cookiesByPage[request.media.page] = cookies;
    }
    const auto errand = [this, request](int id, const Access& access, const StopCheck& shouldStop) {
        const Resolved resolved = YtDlp(request.media, access, shouldStop).resolve();
        if (!shouldStop()) {
            report(callbacks.answer, id, resolved.status,
                   resolved.status == Ok ? pageAnswer(request, resolved) : request.param.toUtf8());
        }
    };
    return startErrand(m_parsers, request.media.page, errand);
}

int Engine::fetch(const QString& url, const QString& savePath)
{
    return startErrand(m_fetchers, url, [=](int id, const Access& access, const StopCheck& shouldStop) {
        Fetched fetched = httpFetch(url, access.proxy, shouldStop);
        if (shouldStop())
            return;
        const bool asLyrics = savePath.endsWith(".lrc");
        if (fetched.status == Ok && !saveFile(savePath, asLyrics ? lyricsFromSubtitles(fetched.body) : fetched.body))
            fetched.status = DownloadError;

        report(callbacks.begin, id, fetched.status, fetched.body.size());
        if (fetched.status != Ok)
            return;
        report(callbacks.done, id, wholeTask);
        if (asLyrics)
            report(callbacks.lyrics, id, savePath.toUtf8());
    });
}

int Engine::startErrand(QThreadPool& pool, const QString& address, Errand errand)
{
    const QMutexLocker lock(&m_mutex);
    const int id = ++m_lastId;
    const auto cancelled = m_errandCancelled[id] = std::make_shared<std::atomic<bool>>(false);
    pool.start([this, id, cancelled, access = accessTo(address), errand = std::move(errand)] {
        if (!*cancelled)
            errand(id, access, [&] { return *cancelled || m_shuttingDown; });
        const QMutexLocker endLock(&m_mutex);
        m_errandCancelled.erase(id);
    });
    return id;
}

int Engine::download(const MediaChoice& media, const QString& savePath)
{
    const QMutexLocker lock(&m_mutex);
    const auto task = std::make_shared<Task>();
    task->id = ++m_lastId;
    task->media = media;
    task->savePath = savePath;
    m_tasks[task->id] = task;
    startQueuedTasks();
    return task->id;
}

void Engine::pause(int id)
{
    const QMutexLocker lock(&m_mutex);
    const TaskPtr task = findTask(id);
    if (!task)
        return;
    if (task->state == Task::Running) {
        task->pausing = true;
        task->resumeWhenStopped = false;
        return;
    }
    task->state = Task::Idle;
    report(callbacks.state, id, Paused);
}

void Engine::resume(int id)
{
    const QMutexLocker lock(&m_mutex);
    const TaskPtr task = findTask(id);
    if (!task)
        return;
    if (task->state == Task::Running)
        task->resumeWhenStopped = task->pausing;
    else
        enqueue(*task);
}

void Engine::endLive(int id)
{
    const QMutexLocker lock(&m_mutex);
    const TaskPtr task = findTask(id);
    if (!task)
        return;
    task->endingLive = true;
    if (task->state == Task::Idle)
        enqueue(*task);
}

void Engine::cancel(int id)
{
    const QMutexLocker lock(&m_mutex);
    if (const auto errand = m_errandCancelled.find(id); errand != m_errandCancelled.end())
        *errand->second = true;
    if (const TaskPtr task = findTask(id))
        cancelTask(task);
}

void Engine::removeParts(const QString& savePath)
{
    const QMutexLocker lock(&m_mutex);
    const auto found = std::find_if(m_tasks.begin(), m_tasks.end(),
                                    [&](const auto& entry) { return entry.second->savePath == savePath; });
    if (found == m_tasks.end()) {
        QDir(MediaDownload::partsFolder(m_scratchFolder, savePath)).removeRecursively();
        return;
    }
    // A running task removes them when it stops.
    cancelTask(found->second);
}

void Engine::runTask(const TaskPtr& task, const Access& access)
{
    const int id = task->id;
    const MediaType type = task->media.audioOnly ? Audio : Video;

    MediaDownload::Listener listener;
    listener.shouldStop = [&] { return task->pausing || task->cancelled || m_shuttingDown; };
    listener.shouldEndLive = [&] { return task->endingLive.load(); };
    listener.onBegin = [&](int code, qint64 total) { report(callbacks.begin, id, code, total); };
    listener.onConversion = [&](int percent) { report(callbacks.conversion, id, type, percent); };
    listener.onProgress = [&](qint64 bytes, qint64 total, int speed) {
        report(callbacks.progress, id, wholeTask, total, total, bytes, speed);
    };
    const int status = MediaDownload(task->media, task->savePath, access, listener).run();

    const QMutexLocker lock(&m_mutex);
    taskStopped(task, status);
    startQueuedTasks();
}

void Engine::taskStopped(const TaskPtr& task, int status)
{
    task->state = Task::Idle;
    task->endingLive = false;
    const bool paused = task->pausing.exchange(false);

    if (task->cancelled) {
        discard(task);
    } else if (status == Ok) {
        m_tasks.erase(task->id);
        report(callbacks.done, task->id, wholeTask);
    } else if (std::exchange(task->resumeWhenStopped, false)) {
        enqueue(*task);
    } else if (paused) {
        report(callbacks.state, task->id, Paused);
    } else {
        report(callbacks.begin, task->id, status, 0);
    }
}

Engine::TaskPtr Engine::findTask(int id) const
{
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() ? nullptr : found->second;
}

Access Engine::accessTo(const QString& address) const
{
    return {m_scratchFolder, isLocalAddress(address) ? QUrl() : m_proxy, m_cookiesByPage.value(address)};
}

void Engine::enqueue(Task& task)
{
    task.state = Task::Queued;
    report(callbacks.state, task.id, Waiting);
    startQueuedTasks();
}

void Engine::startQueuedTasks()
{
    auto running = std::count_if(m_tasks.begin(), m_tasks.end(),
                                 [](const auto& entry) { return entry.second->state == Task::Running; });
    for (const auto& entry : m_tasks) {
        const TaskPtr& task = entry.second;
        if (task->state != Task::Queued || running >= m_taskLimit || m_shuttingDown)
            continue;
        ++running;
        task->state = Task::Running;
        m_workers.start([this, task, access = accessTo(task->media.page)] { runTask(task, access); });
    }
}

void Engine::cancelTask(const TaskPtr& task)
{
    task->cancelled = true;
    if (task->state != Task::Running)
        discard(task);
}

void Engine::discard(const TaskPtr& task)
{
    QDir(MediaDownload::partsFolder(m_scratchFolder, task->savePath)).removeRecursively();
    QFile::remove(task->savePath);
    m_tasks.erase(task->id);
}

} // namespace veskmobileutil
