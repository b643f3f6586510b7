#include "SupernodalFactorisation.h"

#include <dlfcn.h>
#include <omp.h>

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

// CHOLMOD opens a parallel region for each supernode, tens of thousands in a large frame, whose
// work is a few hundred entries: their threads cost more than they share, and once woken they
// spin between the regions on processors that the program that started this one is using. So
// its regions run on the calling thread alone.
class SerialRegions {
public:
    SerialRegions() : levels(omp_get_max_active_levels()) { omp_set_max_active_levels(0); }
    ~SerialRegions() { omp_set_max_active_levels(levels); }
    SerialRegions(const SerialRegions&) = delete;
    SerialRegions& operator=(const SerialRegions&) = delete;

private:
    int levels;
};

} // namespace

SupernodalFactorisation::SupernodalFactorisation() {
    keepBlasOnOneThread();
}

void SupernodalFactorisation::analyse(const SparseMatrix& matrix) {
    empty = matrix.cols() == 0;
    if (!empty) {
        const SerialRegions serial;
        llt.analyzePattern(matrix);
    }
}

bool SupernodalFactorisation::factorise(const SparseMatrix& matrix) {
    if (empty)
        return true;
    const SerialRegions serial;
    llt.factorize(matrix);
    return llt.info() == Eigen::Success;
}

int SupernodalFactorisation::failedEquation() const {
    const cholmod_factor& l = llt.factor();
    return static_cast<const int*>(l.Perm)[l.minor];
}

int SupernodalFactorisation::mechanismEquation(const SparseMatrix& matrix) const {
    if (empty)
        return -1;
    // The pivots are the squares of the diagonal of L, whose supernodes are dense column-major
    // blocks; column k of L belongs to equation Perm[k].
    const cholmod_factor& l = llt.factor();
    const auto* super = static_cast<const int*>(l.super);
    const auto* rowStart = static_cast<const int*>(l.pi);
    const auto* valueStart = static_cast<const int*>(l.px);
    const auto* values = static_cast<const double*>(l.x);
    const auto* order = static_cast<const int*>(l.Perm);
    Eigen::VectorXd pivot(matrix.cols());
    for (std::size_t s = 0; s < l.nsuper; ++s) {
        const int rows = rowStart[s + 1] - rowStart[s];
        for (int k = super[s]; k < super[s + 1]; ++k) {
            const int j = k - super[s];
            const double diagonal = values[valueStart[s] + j * rows + j];
            pivot(order[k]) = diagonal * diagonal;
        }
    }
    return weakestPivotEquation(matrix, pivot);
}

} // namespace quenoro
