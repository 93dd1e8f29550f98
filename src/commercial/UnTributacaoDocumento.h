#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QStringList>

// What the calculation of a document needs to know before it computes any
// tax: which taxes the issuing company and the operation type declare, and
// the document's list of fiscal classification codes from which the
// printed legend is built.

namespace commercial {

// The company's and the operation type's tax settings. Flags are "S" or
// "N"; a company or type that does not exist leaves every flag "N" and
// every rate 0.
struct TributacaoDocumento {
    // the company (cad_pessoa)
    QString sEmpresaTributaIPI = QStringLiteral("N");   // ct_tributacao_ipi
    QString sEmpresaTributaICMS = QStringLiteral("N");  // ct_tributacao_icms
    QString sEmpST_TRIB_IR = QStringLiteral("N");       // ST_TRIB_IRPJ
    QString sEmpST_TRIB_PIS = QStringLiteral("N");
    QString sEmpST_TRIB_COFINS = QStringLiteral("N");
    QString sEmpST_TRIB_CSLL = QStringLiteral("N");
    QString sEmpST_TRIB_ISS = QStringLiteral("N");
    platform::Decimal cPoIRPJEmpresa;    // PO_ALIQUOTA_IR
    platform::Decimal cPoCSLLEmpresa;    // PO_ALIQUOTA_CSLL
    platform::Decimal cPoPISEmpresa;     // PO_ALIQUOTA_PIS
    platform::Decimal cPoCOFINSEmpresa;  // PO_ALIQUOTA_COFINS
    platform::Decimal cPoSimpleEmpresa;  // PO_ALIQUOTA_SIMPLES
    // the operation type (tab_nat_operacao)
    QString sOperacaoTributaIPI = QStringLiteral("N");
    QString sOperacaoTributaICMS = QStringLiteral("N");
    QString sOperacaoTributaPIS = QStringLiteral("N");
    QString sOperacaoTributaCOFINS = QStringLiteral("N");
    QString sOperacaoTributaIR = QStringLiteral("N");  // ST_TRIB_IRPJ
    QString sOperacaoTributaCSLL = QStringLiteral("N");
    QString sOperacaoTributaISS = QStringLiteral("N");
    int iModeloDoc = 0;  // id_modelo_doc
    // the system's parameters
    platform::Decimal cPoMaxComissao;  // tab_parametro.po_comissao_max
};

// Reads the settings of the company and the operation type on the main
// connection's transaction (so it sees what the calculation wrote before).
TributacaoDocumento CarregaTributacaoEmpresaNatureza(int idEmpresa, int idNatOperacao);

// The fiscal classification codes (the products' DS_CODIGO_IPI) met in a
// document, each once, in order of first appearance, at most 20 of them:
// the first code is "A" in the printed legend, the second "B" and so on.
class ClassificacaoFiscal {
public:
    static constexpr int kMaximo = 20;

    // Adds a code unless it is blank, already listed or the list is full.
    void AdicionaClassificacaoFiscal(const QString& codigo);
    // The legend letter of a position 1 to 20 ("A" to "T"); empty outside.
    static QString letra(int posicao);
    // The printed legend of the codes: "Legenda C.F.: A=code; B=code; ,#",
    // empty when no code is listed.
    QString textoLegenda() const;

    void limpa() { codigos_.clear(); }
    const QStringList& codigos() const { return codigos_; }

private:
    QStringList codigos_;
};

}  // namespace commercial
