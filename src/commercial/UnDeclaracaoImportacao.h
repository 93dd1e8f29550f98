#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

// The import declaration of a commercial operation ("Informações para
// Importação"): the columns of the document's header row that an import
// NF-e needs, read for the dialog and written back when it closes.
namespace commercial {

// The international transport route on which the AFRMM is due (list 79).
inline constexpr int kViaTransporteAFRMM = -293;
// The option lists of the dialog.
inline constexpr int kListaViasTransporte = 79;
inline constexpr int kListaFormasImportacao = 80;

struct DeclaracaoImportacao {
    int situacao = 0;                          // ID_ST_NF
    QString numero;                            // DS_DI
    QDate dataDI;                              // DT_DI
    QString localDesembaraco;                  // NM_LOCAL_DESEMBARACO, one line per place line
    QString estadoDesembaraco;                 // SG_ESTADO_DESEMBARACO
    QDate dataDesembaraco;                     // DT_DESEMBARACO
    std::optional<int> tipo;                   // TP_DI: 0 DI, 1 DSI
    QString atoDrawback;                       // NO_ACDRAW
    QString cnpjAdquirente;                    // NO_CNPJ_IMP, digits only
    std::optional<int> viaTransporte;          // ID_VIA_TRANSP_IMP
    std::optional<int> formaImportacao;        // ID_INTERMEDIO_IMP
    QString estadoAdquirente;                  // SG_UF_TERCEIRO_IMP
    platform::Decimal afrmm;                   // VL_AFRMM_IMP
    platform::Decimal pisImportacao;           // VL_PIS_IMP
    platform::Decimal cofinsImportacao;        // VL_COFINS_IMP
    platform::Decimal despesasNacionalizacao;  // VL_DESPESAS_NACIONALIZACAO
};

// The declaration of the document as stored (a place stored with a line
// break after each line comes back without the last one).
DeclaracaoImportacao LeDeclaracaoImportacao(platform::db::Transaction& tr, int idNfComercio);

// True when every field an import NF-e requires is filled: number and
// date, place, state, clearance date and document type, route, form of
// import.
bool DeclaracaoImportacaoCompleta(const DeclaracaoImportacao& d);

// The warning of a declaration that lacks a required field.
QString AvisoCamposObrigatoriosDI();

// Writes the declaration and the document's other expenses (import tax,
// PIS, COFINS, nationalization expenses and AFRMM, nulls as 0) as one unit
// of work on a transaction of its own. Texts are trimmed where the dialog
// trims them; an empty text, date or choice writes null.
void GravaDeclaracaoImportacao(int idNfComercio, const DeclaracaoImportacao& d);

// The place as stored: each line followed by a line break.
QString LocalDesembaracoGravado(const QString& linhas);

// The key filter of the declaration number: digits and the letters A to Z
// in either case.
bool CaracterValidoNumeroDI(QChar c);

// The lists of the dialog: the states (by name), the routes (list 79, by
// key descending) and the forms of import (list 80, by description).
OpcoesLista EstadosDeclaracaoImportacao(platform::db::Transaction& tr);
OpcoesLista ViasTransporteInternacional(platform::db::Transaction& tr);
OpcoesLista FormasImportacao(platform::db::Transaction& tr);

}  // namespace commercial
