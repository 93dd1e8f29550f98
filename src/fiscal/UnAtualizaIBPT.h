#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/net/Http.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The update of the approximate-tax table TAB_NCM_NBS from the IBPT web
// service: the codes of the products for sale and of the services are
// gathered, each code's percentages asked for (the requests run off the
// GUI thread, the progress window alive meanwhile), and the answers replace
// the table's products and services rows in one unit once the pass is over.
// The Simples Nacional percentages typed on the register and the rows of
// the LC 116 list (kind 2) are carried over; a run that fails leaves the
// table as it was. One workstation updates at a time (the lock row of
// SIS_TRAVA_IBPT).
//
// Settings: "IBPT/Endereco" (the service's host), "IBPT/CNPJ" (the account
// holder's CNPJ), "IBPT/Site" (the public page opened when the service is
// unavailable); the account's token is TAB_PARAMETRO.DS_TOKEN_IBPT, kept
// encrypted (shared::cifraSegredo). The token travels in the query string
// and is never shown or logged.

namespace fiscal {

using platform::Decimal;

struct ConfiguracaoIBPT {
    QString endereco;  // "https://host" (a bare host gets https://)
    QString token;
    QString cnpj;
    QString site;
    int segundosLimite = 60;  // per request
};

// The settings and the token as stored; empty values where none is set.
ConfiguracaoIBPT LeConfiguracaoIBPT(platform::db::Transaction& tr);

// The query strings, parameters in the service's order, values encoded.
QString ConsultaProdutoIBPT(const ConfiguracaoIBPT& cfg, const QString& codigo, const QString& uf, const QString& ex);
QString ConsultaServicoIBPT(const ConfiguracaoIBPT& cfg, const QString& codigo, const QString& uf);
QString ConsultaTesteIBPT(const ConfiguracaoIBPT& cfg);
// The full address of a request on a path ("/api/v1/produtos").
QString EnderecoIBPT(const ConfiguracaoIBPT& cfg, const QString& caminho, const QString& consulta);

// One answer read by the position of its members.
struct RespostaIBPT {
    QString codigo;  // digits only
    QString ex;      // products only
    QString tipo;    // "0" NCM; services "NBS" read as "1"
    Decimal nacional, estadual, municipal, importado;
    QDate vigencia;
    QString chave;
};

// The answer of a products (servico false) or services request; nothing
// when it is not a JSON object, has fewer members than are read, an empty
// or non-digit code, a type that is no whole number, or a percentage that
// does not read as an amount.
std::optional<RespostaIBPT> LeRespostaIBPT(const QByteArray& corpo, bool servico);

// The code written with dots: type "0" as dddd.dd.dd (padded with zeros to
// 8 digits, or its last 8), any other as d.dddd.dd.dd (9 digits).
QString FormataCodigoNCMNBS(const QString& codigo, const QString& tipo);

// Sends one GET (the address complete with its query); the program's one
// goes through platform::net with the Accept header of the service.
using RequisicaoIBPT = std::function<platform::net::HttpResult(const QString& endereco, int segundosLimite)>;
platform::net::HttpResult RequisicaoPadraoIBPT(const QString& endereco, int segundosLimite);

struct ResultadoAtualizacaoIBPT {
    int codigos = 0;             // rows rebuilt (kinds 0 and 1)
    QStringList semAliquota;     // codes left without rates
    bool erroCodigo = false;     // some request or answer failed
    bool chaveGravada = false;   // CD_CHAVE_IBPT and DT_FINAL_IBPT written
};

// "Atualizar": the whole update, with its messages. mostraSemAliquota opens
// the register on the codes without a national percentage (called after
// the closing message when some code failed and such rows exist). Without
// the service configured the codes missing from the table are added with
// no rates, the rows and rates there kept, and the register opened on the
// codes without rates to have them typed.
ResultadoAtualizacaoIBPT AtualizaTabelaIBPT(platform::db::Database& db, const ConfiguracaoIBPT& cfg,
                                            const std::function<void()>& mostraSemAliquota = {},
                                            const RequisicaoIBPT& requisicao = RequisicaoPadraoIBPT);

// The number of rows without a national percentage.
int QuantidadeCodigosSemAliquota(platform::db::Transaction& tr);

}  // namespace fiscal

namespace fiscal {

// The register's statement of the tax table ("Impostos do IBPT").
QString SqlTabelaCodigosNCMNBS();
// The text of a table kind: 0 "Produtos", 1 "Serviços", 2 "Serviços LC116";
// empty for any other.
QString DescricaoTabelaNCMNBS(int tabela);

}  // namespace fiscal
