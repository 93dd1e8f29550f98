#pragma once

#include <QString>
#include <QStringList>

// Steps of the document's calculation whose owners are not built yet. Each
// has its final name and does nothing (no check, no value, no message), so
// the calculation runs its order around them; see docs/ARCHITECTURE.md,
// "Pending". A step that answers a refusal answers "no refusal". Each is
// loud when reached (platform/core/Pending.h): the program logs it once, a
// test fails unless it declared the step pending.

namespace commercial::pendentes {

// The names of every stand-in below, for the tests that pass through them.
QStringList PassosPendentes();

void VerificaIESubstituto(int idNfComercio);

}  // namespace commercial::pendentes
