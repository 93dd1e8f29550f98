#pragma once

#include "platform/core/Decimal.h"
#include "platform/workbook/SheetPlan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// "Agenda de Entregas": the items of the operations waiting for delivery
// (stock movement kind 4; with "Incluir entregas de hoje" also those of
// kind 6 duplicated today or later), one row per item, by scheduled date,
// time and operation. The dispatcher marks rows and makes a loading order
// of them (GeraOrdemCarregamento, UnRegrasFasesCarregamento), edits an
// operation's quantity or internal notes, and exports the list.
namespace commercial {

struct FiltroAgendaEntregas {
    int empresa = 0, regiao = 0, cidade = 0, produto = 0, classe = 0;  // 0: all
    bool incluirHoje = false;
    int usuario = 0;  // only the operation types the user may see; his seller restriction
};

struct EntregaAgenda {
    bool marcado = false;
    int idNfComercio = 0, idNfComercioItem = 0;
    QDate data;
    QString hora;  // "hh:mm", empty when none
    QString cliente, regiao, bairro, produto, usoInterno, classe;
    platform::Decimal quantidade;
    int idPessoa = 0, idProduto = 0;
    int idOrdemCarregamento = 0;  // 0: no loading order
};

// The agenda's rows as the filter and `hoje` choose. A client without a
// delivery address is listed (empty district) until a city is chosen.
QList<EntregaAgenda> LeAgendaEntregas(const FiltroAgendaEntregas& filtro, const QDate& hoje);

// The quantity mask the agenda and the loading orders show: the system's,
// or "###,###,##0.000" when it has none.
QString MascaraQuantidadeEntrega(const QString& mascaraSistema);

// The characters after the decimal point of a quantity mask; 0 without one.
int RetornaCasasDecimaisQtde(const QString& mascara);

// The quantity of the rows, cut to the decimals of the mask.
platform::Decimal TotalAgendaEntregas(const QList<EntregaAgenda>& linhas, const QString& mascaraQuantidade);

// Alert occurrences (ct_alerta "S") of a person and of a product.
struct AvisosAlerta {
    int pessoa = 0, produto = 0;
    int total() const { return pessoa + produto; }
};
AvisosAlerta ContaAvisosAlerta(int idPessoa, int idProduto);
QString MensagemAvisosAlerta(int total);

// Refuses ("Este documento não pode ser alterado.") a printed operation
// whose type does not allow changing its documents.
void VerificaDocumentoAlteravel(int idNfComercio);

// Saves what the "Editar Documento" dialog changed, as one unit of work:
// the operation back to situation 1 with the notes; with a quantity, the
// item's quantity and its total (unit price x quantity, to cents).
void SalvaEdicaoAgenda(int idNfComercio, int idNfComercioItem, const QString& usoInterno,
                       const std::optional<platform::Decimal>& quantidade);

// "Agenda de Entregas": the grid's captions in row 1 (bold), a row per
// agenda row, the quantity as a number cut to the mask's decimals with the
// mask as its format, every other cell the text the grid shows.
QStringList TitulosAgendaEntregas();
// `passo` runs once per row laid out (the progress).
platform::workbook::SheetPlan PlanilhaAgendaEntregas(const QList<EntregaAgenda>& linhas, const QString& mascaraQuantidade,
                                                     const std::function<void()>& passo = {});
// A row's cell as the grid shows it (column as in TitulosAgendaEntregas).
QString TextoAgendaEntregas(const EntregaAgenda& linha, int coluna, const QString& mascaraQuantidade);

}  // namespace commercial
