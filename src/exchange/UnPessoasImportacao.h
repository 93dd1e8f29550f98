#pragma once

#include "platform/db/Connection.h"
#include "shell/UnPesquisaDialogos.h"

#include <QString>
#include <QStringList>

// The parties of a captured NF-e as persons: lookups by CNPJ/CPF and by
// name, and the registration of an unregistered emitter of a supplier's
// NF-e with its address, contact, city and state. Everything runs on the
// transaction the caller hands in (the capture's unit of the document), so
// a person created for an abandoned document goes with it.

namespace exchange {

// A person found: the first row the database returns (by key).
struct PessoaEncontrada {
    int id = 0;
    QString ctEmpresa, ctTransport;
};

// By the exact document (digits as the NF-e writes them); none: id 0. Several
// persons add "Existem diversas pessoas cadastradas com o CNPJ/CPF: " + the
// document to the warnings.
PessoaEncontrada TrazIDPessoa(platform::db::Transaction& tr, const QString& documento, QStringList* avisos = nullptr);
// By the exact name; several add "Existem diversas pessoas cadastradas com o
// mesmo nome: " + the name.
PessoaEncontrada TrazIDPessoaPorNome(platform::db::Transaction& tr, const QString& nome, QStringList* avisos = nullptr);

// The emitter of a supplier's NF-e (emit, enderEmit and the ide values the
// register needs), as read from the file.
struct DadosEmitente {
    QString cnpj, cpf;
    QString xNome, xFant, ie, im, cnae, crt, email;
    QString xLgr, nro, xCpl, xBairro, cMun, xMun, uf, cep, fone;
    QString tpNF, idDest;  // ide
};

// The emitter's document: the CNPJ, else the CPF.
QString DocumentoEmitente(const DadosEmitente& e);
// The federal regime of a CRT: 1, 2 and 4 (MEI) the Simples -251; any other
// -252; none (0) when empty.
int RegimeTributarioCRT(const QString& crt);

// The person of the emitter's document, registered with its address and
// (when it has a phone or an e-mail) its contact when missing; the state and
// the city are registered when missing. Keys from generators.
int IncluirPessoa(platform::db::Transaction& tr, const DadosEmitente& emitente, QStringList* avisos = nullptr);

// The recipient picker's search "Remetente / Destinatário Não Identificado":
// every typed text bound, LIKE patterns with %, _ and \ taken literally.
struct FiltroPessoaImportacao {
    QString parteNome, inicioNome, cnpjCpf, codigo, inicioCodigo;
};
shell::PesquisaSql SqlPesquisaPessoasImportacao(const FiltroPessoaImportacao& filtro, bool pesquisaExata);
// tab_parametro.st_pesquisa_exata_pessoa is "S".
bool PesquisaExataPessoa(platform::db::Transaction& tr);

}  // namespace exchange
