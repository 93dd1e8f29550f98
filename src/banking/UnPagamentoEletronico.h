#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The electronic payment file of bank 341 (SISPAG, CNAB 240 frame): the
// records of one file built from plain values. A file holds one header,
// batches (a new one whenever the form of payment changes) with their
// detail segments and trailers, and one trailer. Nothing here reads or
// writes the database; the generation run gathers the payables, checks them
// and hands them over in the order they are to be written.
namespace banking {

// A person as the records take it: the favoured party, the debit account's
// holder or the payable's company.
struct PessoaSispag {
    QString tpPessoa;  // "F", "J" or empty
    QString cnpjCpf;
    QString nome;      // NM_PESQUISA
    QString logradouro;
    QString numero;
    QString complemento;
    QString bairro;
    QString cidade;
    QString cep;
    QString uf;
    QString receita;     // tax revenue code
    QString referencia;  // tax reference number
    QString finalidadeDoc;  // purpose codes as stored (integers as text)
    QString finalidadeTed;
};

// The debit account at bank 341.
struct ContaSispag {
    QString agencia;
    QString conta;
    QString dv;
    QString nmBanco;  // the bank's own person name
    PessoaSispag titular;
};

// One payable to be paid.
struct PagamentoSispag {
    qint64 idFinanceiro = 0;
    QDate emissao;
    QDate vencimento;
    QDate baixa;  // scheduled payment date
    platform::Decimal vlBaixa, vlDocumento, vlOutros, vlDesconto, vlAbatimento, vlOutrasReducoes, vlIrrf,
        vlPisRetido, vlCofinsRetido, vlCsRetido, vlMulta, vlJuros, vlMonetaria, vlOutrosAcrescimos, vlBaseCalculo,
        poBaseCalculo;
    QString noDocumento;
    QString noDocCobranca;  // digitable line (boleto) or 48-digit line
    int tpPagto = 0;
    int formaPagto = 0;
    QString banco, agencia, conta, dv;  // the favoured account
    PessoaSispag favorecido;
    PessoaSispag empresa;  // the payable's own company (ID_EMPRESA)
};

// "040" for forms 1 to 7, 10, 41 and 43; "030" for the others.
QString layoutLoteSispag(int forma);
// Forms whose batch is closed by the tax trailer (16 DARF, 17 GPS, 18 DARF
// Simples).
bool formaTributoSispag(int forma);
// Forms the file writes: credits (1, 2, 3, 5, 6, 7, 10, 41, 43), boletos
// (30, 31), taxes without bar code (16, 17, 18) and bills with bar code
// (13, 19, 28). Form 4 and the tax forms with no defined tax part are not.
bool formaSispagAceita(int forma);

// The agency and account of the favoured party, positions 024-043 of
// segment A (20 characters).
QString agenciaContaFavorecidoSispag(const QString& banco, const QString& agencia, const QString& conta,
                                     const QString& dv);

// An amount in cents on `digitos` digits; empty when negative or when it does
// not fit.
QString centavosSispag(platform::Decimal valor, int digitos);

// Check digits of a boleto's digitable line as typed block by block: the
// block digit (weights 2 and 1 from the right) and the bar code's general
// digit (weights 2 to 9, 1 when the remainder is 0, 1 or 10). Anything but
// digits gives an empty digit, so a block with a letter never matches.
QString Modulo10(const QString& digitos);
QString Modulo11(const QString& digitos);

// One file under construction. `opcionais` adds the optional segments
// (B, C, Z of payments; B and Z of taxes).
class ArquivoSispag {
public:
    ArquivoSispag(ContaSispag conta, QDateTime geracao, bool opcionais);

    // Adds one payment, opening a batch when its form differs from the
    // previous payment's. Returns the refusal ("" when written); a refused
    // payment leaves the file as it was.
    QString adiciona(const PagamentoSispag& pagamento);
    // Closes the open batch and the file; the records of the whole file.
    QStringList fecha();

    int pagamentos() const { return pagamentos_; }

private:
    struct Estado {
        QStringList registros;
        int seqLote = 0, regLote = 0, regTotalLote = 0, regArq = 0, qtdeLotes = 0;
        int formaLote = -1;
        platform::Decimal totalLote, totalOutros, totalAcres, totalArrec;
        QString erro;
    };

    QString centavos(platform::Decimal v, int digitos);
    QString headerArquivo();
    QString headerLote(const PagamentoSispag& p);
    QString segmentoA(const PagamentoSispag& p);
    QString segmentoB(const PagamentoSispag& p);
    QString segmentoC(const PagamentoSispag& p);
    QString segmentoJ(const PagamentoSispag& p);
    QString segmentoJ52(const PagamentoSispag& p);
    QString segmentoN(const PagamentoSispag& p);
    QString segmentoBTributos();
    QString segmentoO(const PagamentoSispag& p);
    QString segmentoZ(const PagamentoSispag& p);
    QString trailerLote();
    QString trailerArquivo();
    void fechaLote();

    ContaSispag conta_;
    QDateTime geracao_;
    bool opcionais_ = false;
    int pagamentos_ = 0;
    Estado e_;
};

}  // namespace banking
