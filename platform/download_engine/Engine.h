#pragma once

#include "platform/download_engine/requests.h"
#include "platform/download_engine/veskmobileutil.h"

#include <QHash>
#include <QMutex>
#include <QThreadPool>

#include <atomic>
#include <map>
#include <memory>

namespace veskmobileutil {

/// Keeps the parse requests and downloads, and runs each on a worker thread. Every operation returns at once and may be
/// called from any thread.
class Engine
{
public:
    struct Callbacks {
        std::atomic<ProgressCallback> progress{};
        std::atomic<BeginCallback> begin{};
        std::atomic<NumberCallback> done{};
        std::atomic<NumberCallback> state{};
        std::atomic<AnswerCallback> answer{};
        std::atomic<ConvertCallback> conversion{};
        std::atomic<TextCallback> lyrics{};
    };

    static Engine& instance();

    void setDataFolder(const QString& folder);
    void setProxy(const QUrl& proxy);
    void setTaskLimit(int count);

    int parse(const ParseRequest& request, const QString& cookies);
    int fetch(const QString& url, const QString& savePath);
    int download(const MediaChoice& media, const QString& savePath);

    void pause(int id);
    void resume(int id);
    void endLive(int id);
    void cancel(int id);
    /// Cancels the task for a save path, if there is one, and removes the parts fetched for it, in this run or
    /// an earlier one.
    void removeParts(const QString& savePath);

    Callbacks callbacks;

private:
    /// A media download. The workers read the atomic members; the rest is guarded by the mutex.
    struct Task {
        enum State { Queued, Running, Idle };

        int id = 0;
        MediaChoice media;
        QString savePath;
        State state = Queued;
        bool resumeWhenStopped = false;
        std::atomic<bool> pausing{};
        std::atomic<bool> endingLive{};
        std::atomic<bool> cancelled{};
    };
    using TaskPtr = std::shared_ptr<Task>;
    using Errand = std::function<void(int id, const Access& access, const StopCheck& shouldStop)>;

    Engine();
    ~Engine();

    /// Stops every job and waits for the threads.
    void shutDown();

    /// Runs a job that can only be cancelled: a parse request or a plain fetch.
    int startErrand(QThreadPool& pool, const QString& address, Errand errand);
    void runTask(const TaskPtr& task, const Access& access);

    // These need the mutex held.
    TaskPtr findTask(int id) const;
    Access accessTo(const QString& address) const;
    void enqueue(Task& task);
    void startQueuedTasks();
    void taskStopped(const TaskPtr& task, int status);
    void discard(const TaskPtr& task);
    /// Marks a task cancelled; one that is not running is discarded at once, a running one when it stops.
    void cancelTask(const TaskPtr& task);

    template <typename Callback, typename... Arguments>
    void report(const std::atomic<Callback>& callback, Arguments... arguments);

    QMutex m_mutex;
    int m_lastId = 0;
    int m_taskLimit = 6;
    QString m_scratchFolder;
    QUrl m_proxy;
    QHash<QString, QString> m_cookiesByPage;
    std::map<int, TaskPtr> m_tasks;
    std::map<int, std::shared_ptr<std::atomic<bool>>> m_errandCancelled;
    std::atomic<bool> m_shuttingDown{};
    QThreadPool m_reports; ///< One thread, so that reports keep their order.
    QThreadPool m_parsers;
    QThreadPool m_fetchers;
    QThreadPool m_workers;
};

} // namespace veskmobileutil
