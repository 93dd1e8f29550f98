#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <functional>

// Login log (SIS_LOG_LOGIN) and small user lookups. Every routine works on
// the connection it is given, through a private query on that connection's
// default transaction; database errors reach the caller as exceptions.

using platform::db::Database;

// Inserts the login row (now, the workstation's IP, no logoff yet), commits
// and returns its ID_LOG_LOGIN.
int GravaLogLogin(int idUsuario, int idGrUsuario, const QString& aplicativo, Database& conexao);
// Stamps now as DH_LOGOFF of the row and commits; a key of 0 or a
// missing row changes nothing.
void GravaLogoffLogin(int idLogLogin, Database& conexao);

// The workstation's IPv4 address, dotted (at most 15 characters).
QString RetornaIPLocal();

// nm_acesso of the user; empty when there is no such user.
QString RetornaLoginUsuario(int idUsuario, Database& conexao);
// nm_gr_usuario of the user's group; empty when there is none.
QString RetornaGrupoUsuario(int idUsuario, Database& conexao);
// tab_parametro.NO_CNPJCPF of the parameter row.
QString RetornaCNPJEmpresa(Database& conexao);
// Department codes of the user's "S" flags, comma-separated, in the order
// operational -349, commercial -344, administrative -348, financial -345,
// purchasing -343, invoicing -346, service orders -347, human resources -350.
QString RetornaModulosUsuario(int idUsuario, Database& conexao);

// Gathers the user's data and shows the satisfaction survey modally.
void AbrePesquisaSatisfacao(int idUsuario, Database& conexao);

namespace shared {

// What the satisfaction survey receives.
struct SatisfactionSurveyData {
    int idUsuario = 0;
    QString nomeUsuario;
    QString nomeGrupoUsuario;
    QString cnpjEmpresa;
};

// The survey form lives in the shell; it registers how it is shown. Without
// an opener the survey is skipped.
void setSatisfactionSurveyOpener(std::function<void(const SatisfactionSurveyData&)> opener);

}  // namespace shared
