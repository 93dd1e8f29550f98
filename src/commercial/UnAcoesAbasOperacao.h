#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class DataSet;
}

// The single-purpose buttons and exits of the operation form's tabs whose
// rules are more than opening a window: the item's IPI from its rate, the
// internal-use text of the operation type, the paid freight, the access
// key's keys and the file name of the products list.

namespace commercial {

// The IPI rate's exit: only while the item's VL_IPI is 0, the item goes
// into edit and VL_IPI := PO_ALIQ_IPI / 100 x VL_TOTAL at four places. A
// value already present stays. True when it was computed.
bool CalculaIPIPelaAliquota(platform::db::DataSet& item);

// The operation type's internal-use text (tab_nat_operacao.tx_uso_interno).
QString TextoUsoInternoNatureza(int idNatOperacao);

// "Sugerir Texto para Uso Interno": the type's text appended directly to
// the document's (no separator), on the header row in edit; false when the
// type has no text (nothing changes).
bool AcrescentaTextoUsoInterno(platform::db::DataSet& cabecalho, int idNatOperacao);

// "Copiar o valor do Frete do Documento": VL_FRETE_PAGO := VL_FRETE on the
// header row in edit.
void CopiaValorFretePago(platform::db::DataSet& cabecalho);

// The access key takes digits and backspace only.
bool TeclaAceitaChaveAcesso(const QString& texto, int tecla);

// The suggested name of the products list file: "Produtos - " + the issue
// date as dd-mm-yyyy + " - " + series + " - " + number + " - " + recipient.
QString NomeArquivoListaProdutos(const QDate& emissao, const QString& serie, const QString& numero,
                                 const QString& destinatario);

// "Gerar Parcelas" under an operation type without installments ("Informar
// Parcelas…" unticked on its tab 2C): the calculation would leave the
// financial value at 0 and make none, so the button refuses first, naming
// the type and the box to tick (payment for an entry, receipt otherwise).
void RecusaGerarParcelasSemFinanceiro(int idNatOperacao, int idTpMovEstoque, const QString& nomeNatureza);

// A document archived under such a type, with a total and no installment:
// the notice that no payable (an entry) or receivable was made for its
// value, naming the type and the box; empty when it has installments, no
// total, or a type that makes them.
QString AvisoArquivadoSemParcelas(int idNfComercio);

}  // namespace commercial
