/*
 * Finds every line that begins with "#" and counts line feeds, on threads, over parts that start
 * at line starts. The per-part results are then joined in part order, so offsets stay in file
 * order and line numbers become absolute. RunJobs hands jobs out through a shared atomic counter.
 */
#include "analysis/ResultFileIndex.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// The first line start at or after `offset`.
qsizetype lineStartFrom(const QByteArray& bytes, qsizetype offset) {
    if (offset <= 0)
        return 0;
    // Searching from offset - 1 keeps an offset that already starts a line: with a feed at 9,
    // offset 10 gives 10.
    const qsizetype feed = bytes.indexOf('\n', offset - 1);
    // With no feed left, the answer is the file's end, so any later parts are empty.
    return feed < 0 ? bytes.size() : feed + 1;
}

// The markers of one part, with their line numbers counted from the part's start, and the line
// feeds of the whole part. A "#" is rare in a result file: the scan jumps from one to the next.
struct PartScan {
    std::vector<LinePlace> markers;
    qint64 feeds = 0;
};

PartScan scanPart(const char* bytes, qsizetype from, qsizetype to) {
    PartScan scan;

    for (qsizetype at = from; at < to;) {
        const auto* hash = static_cast<const char*>(std::memchr(bytes + at, '#', to - at));
        const qsizetype until = hash ? hash - bytes : to;
        scan.feeds += std::count(bytes + at, bytes + until, '\n');
        // Only a "#" at a line start counts as a marker; any other "#" is skipped.
        if (hash && (until == 0 || bytes[until - 1] == '\n'))
            scan.markers.push_back({until, scan.feeds});
        at = until + 1;
    }
    return scan;
}

} // namespace

const LinePlace* ResultFileIndex::markerFrom(qsizetype offset) const {
    const auto marker = std::lower_bound(
        markers.begin(), markers.end(), offset,
        [](const LinePlace& place, qsizetype value) { return place.offset < value; });
    return marker == markers.end() ? nullptr : &*marker;
}

ResultFileIndex IndexResultFile(const QByteArray& bytes, int parts, int threads) {
    std::vector<qsizetype> starts;
    // For example, 1000 bytes in 4 parts: the targets 0, 250, 500, 750 and 1000 each move to the
    // next line start, and the last one is always the file size.
    for (int k = 0; k <= parts; ++k)
        starts.push_back(lineStartFrom(bytes, bytes.size() * k / parts));
    std::vector<PartScan> scans(parts);
    RunJobs(parts, threads,
            [&](int k) { scans[k] = scanPart(bytes.constData(), starts[k], starts[k + 1]); });
    ResultFileIndex index;
    qint64 feeds = 0;
    for (int k = 0; k < parts; ++k) {
        // A start equal to the one before it (an empty part) gives no cut, and neither does a
        // start at 0 or at the end.
        if (starts[k] > (k == 0 ? 0 : starts[k - 1]) && starts[k] < bytes.size())
            index.cuts.push_back({starts[k], feeds});
        for (const LinePlace& marker : scans[k].markers)
            index.markers.push_back({marker.offset, feeds + marker.line});
        feeds += scans[k].feeds;
    }
    return index;
}

LinePlace LinesAfter(const QByteArray& bytes, LinePlace place, int lines) {
    for (int k = 0; k < lines && place.offset < bytes.size(); ++k) {
        const qsizetype feed = bytes.indexOf('\n', place.offset);
        // A last line without a feed ends at the file size, with its line number unchanged.
        if (feed < 0)
            return {bytes.size(), place.line};
        place = {feed + 1, place.line + 1};
    }
    return place;
}

void RunJobs(int count, int threads, const std::function<void(int)>& job) {
    std::atomic<int> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            // Each worker claims the next unclaimed index, so every job runs exactly once.
            for (int k = next++; k < count; k = next++)
                job(k);
        } catch (...) {
            const std::lock_guard lock(failing);
            if (!failure)
                failure = std::current_exception();
            // Setting the counter to count stops any new claims, while jobs already running still
            // finish.
            next = count;
        }
    };
    {
        std::vector<std::jthread> helpers;
        // min(threads, count) - 1 helpers are started, and the caller works too; with one thread
        // or no jobs, no helper is started.
        for (int t = 1; t < std::min(threads, count); ++t)
            helpers.emplace_back(work);
        work();
    }
    // The helpers were joined when the block closed, so the failure is read only after all work
    // has ended.
    if (failure)
        std::rethrow_exception(failure);
}
