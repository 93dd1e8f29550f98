#pragma once

#include <QString>

namespace shell {

// Who logged in and what he may see: made by a successful login and handed
// to the main window, which every screen asks. A value, so the start-up
// form that made it can close.
struct LoginContext {
    QString arquivoIniServidor;           // the server ini in use
    int codusuario = 0;
    int grupousuario = 0;
    QString loginusuario;                 // the name as typed
    QString Nm_usuario;                   // NM_ACESSO of the user's row
    QString Nm_GrupoUsusario;             // the group's name, empty without a group
    QString DepartamentoRH;               // ST_RH
    QString RestricaoOperacaoComercial2;  // seller restriction on commercial operations
    QString RestricaoCadPessoa;           // client restriction on the person register
    QString RestricaoFinanceiro;          // condition on financial documents (alias mf)
    QString rest_financeiro;              // ST_FINANCEIRO
    QString rest_faturamento;             // ST_FATURAMENTO
    int idLogLogin = 0;                   // key of the login's row in SIS_LOG_LOGIN
};

}  // namespace shell
