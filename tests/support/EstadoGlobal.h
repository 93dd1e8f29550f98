#pragma once

#include "shared/ProcessState.h"
#include "shared/UnNumeros.h"

#include <QString>
#include <functional>

namespace testsupport {

// What the program keeps for the whole process and a test may change: the
// logged user the logs read, the display masks the main window fills, the
// settings set in place of the ini's, the program ini, the server ini and
// the program's folder. Taken when made, put back when it goes, so that
// no test leaves them to the next one run in the same process.
class EstadoGlobal {
public:
    EstadoGlobal();
    ~EstadoGlobal();
    EstadoGlobal(const EstadoGlobal&) = delete;
    EstadoGlobal& operator=(const EstadoGlobal&) = delete;

private:
    std::function<int()> usuarioLog_;
    shared::DisplayMasks mascaras_;
    shared::SettingOverrides configuracoes_;
    std::function<QString()> iniServidor_;
    QString pastaPrograma_;
};

}  // namespace testsupport
