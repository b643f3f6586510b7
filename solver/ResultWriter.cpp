#include "ResultWriter.h"

#include "SolverError.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quenoro {

namespace {

// Large enough that handing a block to a thread and waiting for its turn cost nothing beside
// making its text, small enough that the texts waiting for their turn stay a few hundred
// kilobytes each: fresh memory is slow to come by.
constexpr int linesPerBlock = 4096;
constexpr std::size_t longestLine = 96; // a bar point's displacements, nearly

// The processors this process may run on but one, which the program that started it uses
// meanwhile: it reads the results of the run before this one.
int threadCount() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set) - 1);
}

} // namespace

OrderedBlocks resultBlocks() {
    return OrderedBlocks(threadCount(), linesPerBlock * longestLine);
}

ResultWriter::ResultWriter(std::string name, OrderedBlocks& blocks)
    : path(std::move(name)), blocks(blocks) {
    file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        throw SolverError("Não foi possível criar " + path);
}

ResultWriter::~ResultWriter() {
    if (file >= 0)
        ::close(file);
}

void ResultWriter::table(int count, int linesEach, const Format& format) {
    writePending();
    const int perBlock = std::max(1, linesPerBlock / linesEach);
    blocks.run((count + perBlock - 1) / perBlock,
               [&](int block, TextLines& text) {
                   const int end = std::min(count, (block + 1) * perBlock);
                   for (int record = block * perBlock; record < end; ++record)
                       format(text, record);
               },
               [this](std::string_view text) { write(text); });
}

void ResultWriter::close() {
    writePending();
    const int closed = ::close(file);
    file = -1;
    if (closed != 0)
        throw SolverError("Não foi possível gravar " + path);
}

void ResultWriter::write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw SolverError("Não foi possível gravar " + path);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ResultWriter::writePending() {
    write(pending.text());
    pending.clear();
}

} // namespace quenoro
