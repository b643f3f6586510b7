#include "SupernodalFactorisation.h"

#include <dlfcn.h>

// CHOLMOD opens an OpenMP parallel region for each supernode, tens of thousands in a large frame,
// each with a few hundred entries of work: a team of threads costs more than it shares, its
// threads spin between the regions on processors that the program that started this one is
// using, and even a team of one costs the runtime a system call. This program runs no OpenMP
// code of its own, so it takes the runtime's entry to a parallel region and runs every region on
// the calling thread, as the only member of its team; the runtime's queries answer so outside a
// region. Defined here, beside its only user, it is linked wherever the factorisation is.
extern "C" void GOMP_parallel(void (*region)(void*), void* data, unsigned, unsigned) {
    region(data);
}

namespace quenoro {

namespace {

// A threaded BLAS (OpenBLAS) starts a thread per processor and spins while it waits for them: on
// a busy machine that stretches the factorisation tenfold, and the rounding of its blocks would
// depend on the thread count, so that two runs of a model could differ in their last digits. The
// supernodes of a plane frame are small enough for one thread.
void keepBlasOnOneThread() {
    using SetThreads = void (*)(int);
    if (const auto set =
            reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads")))
        set(1);
}

} // namespace

SupernodalFactorisation::SupernodalFactorisation() {
    keepBlasOnOneThread();
}

void SupernodalFactorisation::analyse(const SparseMatrix& matrix) {
    empty = matrix.cols() == 0;
    if (!empty)
        llt.analyzePattern(matrix);
}

bool SupernodalFactorisation::factorise(const SparseMatrix& matrix) {
    if (empty)
        return true;
    llt.factorize(matrix);
    return llt.info() == Eigen::Success;
}

int SupernodalFactorisation::failedEquation() const {
    const cholmod_factor& l = llt.factor();
    return static_cast<const int*>(l.Perm)[l.minor];
}

Eigen::VectorXd SupernodalFactorisation::pivots() const {
    if (empty)
        return {};
    // The pivots are the squares of the diagonal of L, whose supernodes are dense column-major
    // blocks; column k of L belongs to equation Perm[k].
    const cholmod_factor& l = llt.factor();
    const auto* super = static_cast<const int*>(l.super);
    const auto* rowStart = static_cast<const int*>(l.pi);
    const auto* valueStart = static_cast<const int*>(l.px);
    const auto* values = static_cast<const double*>(l.x);
    const auto* order = static_cast<const int*>(l.Perm);
    Eigen::VectorXd pivot(static_cast<Eigen::Index>(l.n));
    for (std::size_t s = 0; s < l.nsuper; ++s) {
        const int rows = rowStart[s + 1] - rowStart[s];
        for (int k = super[s]; k < super[s + 1]; ++k) {
            const int j = k - super[s];
            const double diagonal = values[valueStart[s] + j * rows + j];
            pivot(order[k]) = diagonal * diagonal;
        }
    }
    return pivot;
}

} // namespace quenoro
