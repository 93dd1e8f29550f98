#pragma once

#include "platform/db/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// "Relatório de Solicitações de Clientes" (the documents whose request date
// lies in a period) and "Relatório de Contatos do Vendedor" (the contacts,
// tasks linked to a document, of one seller concluded in a period).
namespace reports::solicitacoes {

struct FiltroSolicitacoes {
    QDate inicial, final;
    std::optional<int> natureza, vendedor;  // the main seller
    // The login: his operation types and, when restricted, his seller.
    int codusuario = 0;
    int vendedorRestrito = 0;
};

struct Solicitacao {
    QDate solicitacao, emissao;
    QString serie, modo, cliente, potencial;
    int numero = 0;
    bool temNumero = false;
};

// Documents of every nature kind and status with a request date in the
// period, by request date.
std::vector<Solicitacao> LeSolicitacoesClientes(platform::db::Transaction& tr, const FiltroSolicitacoes& f);

struct FiltroContatos {
    QDate inicial, final;
    int vendedor = 0;
    int codusuario = 0;
    int vendedorRestrito = 0;
};

// One contact with its document.
struct ContatoVendedor {
    int idNfComercio = 0, idTarefa = 0;
    int numero = 0;
    bool temNumero = false;
    QString serie, modo, cliente, potencial, situacao, motivo, assunto, detalhe;
    QDate emissao, solicitacao, dataSituacao;
    QDateTime conclusao;  // null: pending
};

// The contacts concluded from the first instant of the initial date to
// before the day after the final one, of documents whose main seller is the
// one given; by document and conclusion.
std::vector<ContatoVendedor> LeContatosVendedor(platform::db::Transaction& tr, const FiltroContatos& f);

struct ContagemContatos {
    int orcamentos = 0;  // documents listed
    int contatos = 0;    // contacts listed
};
// Counts the rows as listed: a document each time the document changes.
ContagemContatos ContaContatos(const std::vector<ContatoVendedor>& contatos);

// "dd/mm/yyyy hh:mm", or "Pendente" for a contact without conclusion.
QString TextoConclusaoContato(const QDateTime& conclusao);

}  // namespace reports::solicitacoes
