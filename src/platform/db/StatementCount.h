#pragma once

// The statements every query of the process has sent to the engine so far
// (each open and each exec once); a bench takes the difference around a
// unit of work.

namespace platform::db {

long long statementsSent();

}  // namespace platform::db
