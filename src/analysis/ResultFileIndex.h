#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

// A line start of a file, and the number of line feeds before it.
struct LinePlace {
    qsizetype offset = 0;
    qint64 line = 0;
};

// The lines of a result file whose first character is "#" (the markers that open its sections),
// and line starts that cut the file into parts of about equal size. Several threads find them at
// once; the cuts then let the sections be read in parts by several threads, each part from a line
// start whose line number it knows.
struct ResultFileIndex {
    std::vector<LinePlace> markers; // in file order
    std::vector<LinePlace> cuts;    // in file order, each past the first byte and before the end

    // The first marker at or after `offset`; nullptr when there is none.
    const LinePlace* markerFrom(qsizetype offset) const;
};

// Scans the file in `parts` parts on at most `threads` threads.
ResultFileIndex IndexResultFile(const QByteArray& bytes, int parts, int threads);

// The place `lines` line feeds after `place`, or the end of the file.
LinePlace LinesAfter(const QByteArray& bytes, LinePlace place, int lines);

// Runs job(0) to job(count - 1) on at most `threads` threads, the calling one among them, each
// job once, and returns when all are done. A job that throws ends the jobs not yet begun; the
// exception is thrown again on the calling thread.
void RunJobs(int count, int threads, const std::function<void(int)>& job);
