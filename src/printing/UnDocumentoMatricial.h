#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The print of a document whose model is a matrix one ("M"): the model's
// printer family and port, the limits of the pre-printed form, the
// document's data, and the plain text sent raw to the port with the
// family's codes.
namespace printing {

using platform::Decimal;

struct LinhaItemMatricial {
    QString codigo, produto, cst, unidade;
    Decimal quantidade, unitario, total, aliquotaIcms;
};
struct LinhaServicoMatricial {
    QString descricao;
    Decimal quantidade, unitario, total;
};
struct ParcelaMatricial {
    QString documento;
    QDateTime vencimento;
    Decimal valor;
};

// The last matrix print's state (overwritten by each one).
struct DadosImpressaoMatricial {
    // the family's codes, converted
    QString reset, cpi10, cpi20, cpi17, cpi15, lpi6, lpi8, cpi12, expandido, desexpandido, negrito, desnegrito;
    QString porta;        // the resolved port name (a key of the configured outputs)
    QString modelo;       // cd_modelo_doc
    int margem = 0;       // top-margin lines of the model
    int maxServicos = 0, maxParcelas = 0;
    int idDestinatario = 0, tipoFrete = 0;
    QString numero, nomeCfop, cfop;
    QString nome, cnpjCpf, codigo, ieRg;
    QString endereco, bairro, cep, cidade, estado, fone;
    bool imprimeDataEntradaSaida = false, imprimeHoraSaida = false;
    QString transportadora, enderecoTransportadora, cidadeTransportadora, estadoTransportadora,
        cnpjTransportadora, ieTransportadora;
    QString placa, ufPlaca, mensagemFisco;
    Decimal icmsSubstituicao, iss, servicos, produtos, total;
    QDateTime emissao, impressao;
    bool portaPronta = false;
    QList<LinhaItemMatricial> itens;
    QList<LinhaServicoMatricial> linhasServico;
    QList<ParcelaMatricial> parcelas;
};
DadosImpressaoMatricial& dadosImpressaoMatricial();

// The port a model's printer text names: the four characters from its
// first "LPT", else the text from its first "\\", else the text whole.
QString PortaImpressoraMatricial(const QString& nomeImpressora);

// ImprimeDocumentoMatricial: the checks and the state of the current
// document's matrix print (contextoImpressao().idNfComercio). Tells the
// user and aborts (platform::SilentAbort) when the model has no printer,
// when the document has more services or installments than the model
// holds, and when the port has no configured output or it cannot be
// opened. Nothing falls back to another port.
void ImprimeDocumentoMatricial();

// The document's text: the reset, 10 cpi and 6 lpi codes, the model's
// top-margin lines, then the heading (number, date, nature), addressee,
// items, services, installments, carrier, totals and the fiscal message,
// and a form feed. CR LF, Latin-1 without accents.
QByteArray TextoDocumentoMatricial(const DadosImpressaoMatricial& d);

// The matrix path of the print action: prepares, then sends the text to
// the port's output. False (after telling why) when nothing was sent.
bool ImprimeMatricial();

}  // namespace printing
