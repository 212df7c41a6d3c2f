/*
 * Runs database jobs on one thread and hands their outcomes back to the caller's side. Enqueue
 * puts jobs in a queue under the mutex, Loop takes them out singly or in groups, and RunGroup
 * executes a group and records a result per job. Results wait in a list until DeliverCompletions
 * logs failures and calls the callbacks. The mutex guards the queue, the counters, the flags and
 * that list, while jobs and callbacks run without it.
 */
#include "data/store/DbWriter.h"

#include <exception>

#include "engine/core/Log.h"

namespace KV {

DbWriter::DbWriter(std::unique_ptr<DbConnection> connection)
    : connection_(std::move(connection)), inMemory_(connection_ && connection_->IsInMemory()) {
    // Started in the body, when all members are initialized, because Loop uses them at once.
    thread_ = std::thread([this] { Loop(); });
}

DbWriter::~DbWriter() { Close(); }

void DbWriter::Enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        // Tested under the same lock as the push, so a job is either queued before the loop's last
        // look at the queue or refused.
        if (!stopping_) {
            jobs_.push_back(std::move(job));
            ++pending_;
            wake_.notify_one();
            return;
        }
    }
    // Closed: nothing runs any more.
    if (job.waited) throw DbError("the database is closed");
    std::lock_guard lock(mutex_);
    results_.push_back({job.label, std::move(job.done), false, "the database is closed"});
}

void DbWriter::Post(std::string label, Work work, Done done) {
    Enqueue({std::move(label), std::move(work), std::move(done), false});
}

namespace {
// Catches everything, since an exception that left the thread function would terminate the
// program.
bool runJob(const DbWriter::Work& work, DbConnection& c, std::string& error) {
    try {
        work(c);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    return false;
}
} // namespace

void DbWriter::Loop() {
    for (;;) {
        std::vector<Job> group;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping and drained
            // A waited job runs alone; background jobs queued one after another share
            // one transaction (one sync to disk), each inside its own savepoint.
            do {
                group.push_back(std::move(jobs_.front()));
                jobs_.pop_front();
            } while (!group.front().waited && !jobs_.empty() && !jobs_.front().waited &&
                     group.size() < kGroupLimit);
        }
        std::vector<Result> results;
        if (group.front().waited) {
            std::string error;
            runJob(group.front().work, *connection_, error);  // its outcome travels in its future
        } else {
            RunGroup(group, results);
        }
        std::lock_guard lock(mutex_);
        // A success without a callback has nothing to report and is dropped. Results are stored
        // under the same lock that lowers pending_, so Flush finds them once the wait ends.
        for (auto& r : results)
            if (r.done || !r.ok) results_.push_back(std::move(r));
        pending_ -= static_cast<int>(group.size());
        if (pending_ == 0) idle_.notify_all();
    }
}

void DbWriter::RunGroup(std::vector<Job>& group, std::vector<Result>& results) {
    DbConnection& c = *connection_;
    std::size_t committed = 0;  // results before this index are settled
    auto begin = [&] {
        try {
            c.Execute("BEGIN IMMEDIATE");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    // A lone job gains nothing from a shared transaction. If BEGIN fails, the jobs run one by one
    // without it.
    bool inGroup = group.size() > 1 && begin();
    for (auto& job : group) {
        std::string error;
        bool ok;
        if (inGroup) {
            // The job is one unit of the group's transaction: a failed job is undone
            // alone. Its own units add no savepoint inside it.
            ok = runJob([&job](DbConnection& conn) { conn.Transaction([&] { job.work(conn); }); }, c, error);
            if (!ok) {
                if (!c.InTransaction()) {
                    // SQLite dropped the whole transaction: the earlier jobs of the group
                    // are undone as well.
                    for (std::size_t i = committed; i < results.size(); ++i) {
                        if (results[i].ok) results[i] = {results[i].label, std::move(results[i].done), false,
                                                        "undone with a failed write of the same batch: " + error};
                    }
                    // One past the current size, because the failed job's own result is pushed
                    // just below. With three results stored it lands at index 3, and the next
                    // unsettled one is index 4.
                    committed = results.size() + 1;
                    inGroup = begin();
                }
            }
        } else {
            ok = runJob(job.work, c, error);
            committed = results.size() + 1;
        }
        results.push_back({std::move(job.label), std::move(job.done), ok, error});
    }
    if (inGroup) {
        try {
            c.Execute("COMMIT");
        } catch (const std::exception& e) {
            c.Abandon();
            // Jobs counted as successful since the last settled index were waiting for this
            // COMMIT, so they turn into failures; those that had already failed keep their own
            // error.
            for (std::size_t i = committed; i < results.size(); ++i)
                if (results[i].ok) results[i] = {results[i].label, std::move(results[i].done), false,
                                                std::string("commit failed: ") + e.what()};
        }
    }
}

void DbWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_ == 0; });
}

void DbWriter::Flush() {
    WaitIdle();
    DeliverCompletions();
}

void DbWriter::DeliverCompletions() {
    std::vector<Result> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that callbacks run without the lock; a callback that posts a new job
        // would otherwise block on the mutex.
        ready.swap(results_);
    }
    for (auto& r : ready) {
        if (!r.ok) engine::log::Error("DataBase: write \"{}\" failed: {}", r.label, r.error);
        if (r.done) r.done(r.ok);
    }
}

int DbWriter::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void DbWriter::Close() {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        stopping_ = true;
        wake_.notify_one();
    }
    // Joined outside the lock, which Loop needs to drain the queue. The connection is released
    // only afterwards, as the remaining jobs still use it.
    if (thread_.joinable()) thread_.join();
    connection_.reset();
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    // The last callbacks run after closed_ is set, so they already see IsClosed return true.
    DeliverCompletions();
}

bool DbWriter::IsClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

} // namespace KV
