#pragma once

// The smallest run of a bench: with ERP_BENCH_MINIMO=1 (as the CI's smoke
// step runs every bench, see bench/CMakeLists.txt) each bench fills a
// fixture a hundred times smaller (or its smallest size) and runs each
// measure once, so a bench that can no longer run fails the build's run
// within seconds. Its figures then mean nothing.
#include <QtGlobal>

#include <algorithm>

namespace bench {

inline bool minimo()
{
    return qEnvironmentVariableIntValue("ERP_BENCH_MINIMO") != 0;
}

// `n` rows at full size; a `divisor`th of them (at least `piso`) in the
// smallest run.
inline int tamanho(int n, int divisor = 100, int piso = 1)
{
    return minimo() ? std::max(piso, n / divisor) : n;
}

}  // namespace bench
