#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <optional>

namespace testsupport {

// A path under the source tree ("/tests/fixtures/..."; "/../shared/..." for
// the references beside it). The tree's folder is compiled into one unit
// only, so every other test unit compiles the same in any clone and the
// compiler cache serves them all.
QString caminhoFonte(const char* relativo);

// A reference a check needs (a schema, its validator, a golden file) that
// is not on this machine. Under CI=true the check fails, naming it; on a
// developer's machine the check is left out and says so on stderr.
inline std::optional<QString> referenciaAusente(const QString& referencia)
{
    if (qgetenv("CI") == "true")
        return QStringLiteral("reference missing: ") + referencia;
    std::fprintf(stderr, "reference missing, check left out: %s\n", qPrintable(referencia));
    return std::nullopt;
}

}  // namespace testsupport
