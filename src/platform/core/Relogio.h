#pragma once

#include <QDateTime>
#include <functional>

namespace platform {

// The moment the program calls "now" where the platform's services state
// one (a printed report's date): the machine's local time until the
// program installs its own clock (the firm's, set up with the connection).
QDateTime now();
// Installs the program's clock; empty: the machine's again.
void setNowSource(std::function<QDateTime()> source);

}  // namespace platform
