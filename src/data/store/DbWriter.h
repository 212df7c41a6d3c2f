#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "data/store/DbConnection.h"

namespace KV {

// The store's one writer: a background thread that owns the connection and runs
// jobs strictly in the order they were handed in, so no write can overtake an
// earlier one. Background jobs report to a completion callback that runs on the
// main thread (DeliverCompletions); Run hands in a job and waits for its result,
// which is how reads and at-once operations stay in order with queued writes.
class DbWriter {
public:
    using Work = std::function<void(DbConnection&)>;
    // Told whether the job's changes reached the database.
    using Done = std::function<void(bool ok)>;

    explicit DbWriter(std::unique_ptr<DbConnection> connection);
    // Finishes every queued job; completions not yet delivered are delivered.
    ~DbWriter();
    DbWriter(const DbWriter&) = delete;
    DbWriter& operator=(const DbWriter&) = delete;

    // Queues a background job. `label` names it in the log when it fails.
    void Post(std::string label, Work work, Done done = {});

    // Runs `fn(connection)` after every job queued before it and returns its result;
    // its exception reaches the caller. Throws DbError once closed.
    template <typename F>
    auto Run(F&& fn) -> std::invoke_result_t<F&, DbConnection&> {
        using R = std::invoke_result_t<F&, DbConnection&>;
        auto task = std::make_shared<std::packaged_task<R(DbConnection&)>>(std::forward<F>(fn));
        std::future<R> result = task->get_future();
        Enqueue({"", [task](DbConnection& c) { (*task)(c); }, {}, true});
        return result.get();
    }

    // Waits until every queued job has run, then delivers the completions.
    void Flush();
    // Runs the completion callbacks of finished jobs and logs their failures.
    void DeliverCompletions();
    // Jobs handed in and not yet finished.
    int Pending() const;
    // Flushes, stops the thread and closes the connection. Later jobs fail.
    void Close();
    bool IsClosed() const;
    bool IsInMemory() const { return inMemory_; }

private:
    struct Job {
        std::string label;
        Work work;
        Done done;
        bool waited = false;
    };
    struct Result {
        std::string label;
        Done done;
        bool ok;
        std::string error;
    };
    static constexpr std::size_t kGroupLimit = 512;
    void Enqueue(Job job);
    void Loop();
    void RunGroup(std::vector<Job>& group, std::vector<Result>& results);
    void WaitIdle();

    std::unique_ptr<DbConnection> connection_;
    bool inMemory_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    int pending_ = 0;
    bool stopping_ = false;
    bool closed_ = false;
    std::vector<Result> results_;
    std::thread thread_;
};

} // namespace KV
