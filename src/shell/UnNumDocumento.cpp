/*
 * Hands out document numbers from TAB_NUM_DOCUMENTO, takes them back, and supplies the statements
 * and row rules of its register. TomaProximoNumero does the reservation on the caller's query, and
 * ReservaProximoNumero wraps it in a short transaction so the row is released at once.
 * DevolveNumeroReservado is the reverse step. It finds the row by the same subselect, so the two
 * must stay alike or a number could go back to another row. The overloads without a connection use
 * the main one.
 */
#include "shell/UnNumDocumento.h"

#include "platform/db/Query.h"
#include "platform/db/ShortTransaction.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresNatureza.h"

namespace shell {

// A workstation that waited for another's reservation meets an update
// conflict when that one commits; the next try reads the committed row.

int TomaProximoNumero(platform::db::Query& q, int empresa, int modelo, const QString& serie)
{
    // The first row of the key, as printing has always taken it.
    q.setSql(QStringLiteral("update TAB_NUM_DOCUMENTO set NO_PROXIMO_NUM = NO_PROXIMO_NUM + 1"
                            " where ID_NUM_DOCUMENTO = (select first 1 ID_NUM_DOCUMENTO from TAB_NUM_DOCUMENTO"
                            " where ID_EMPRESA = :empresa and ID_MODELO_DOC = :modelo"
                            " and coalesce(trim(DS_SERIE_NF), '') = :serie order by ID_NUM_DOCUMENTO)"
                            " and NO_PROXIMO_NUM <> 0"
                            " returning old.NO_PROXIMO_NUM"));
    q.setParam(QStringLiteral("empresa"), empresa);
    q.setParam(QStringLiteral("modelo"), modelo);
    q.setParam(QStringLiteral("serie"), serie.trimmed());
    // Only opening and reading are repeated after a conflict; the statement and parameters set
    // above serve every try.
    return platform::db::waitOutLockConflicts(*q.database(), [&] {
        q.open();
        // No returned row means there is no numbering for the key or its next number is 0; both
        // answer 0, which callers must not print as a number.
        const int numero = q.eof() ? 0 : q.field(0).asInteger();
        q.close();
        return numero;
    });
}

int ReservaProximoNumero(int empresa, int modelo, const QString& serie, platform::db::Database& conexao)
{
    return platform::db::inShortTransaction(
        conexao, [&](platform::db::Query& q) { return TomaProximoNumero(q, empresa, modelo, serie); });
}

int ReservaProximoNumero(int empresa, int modelo, const QString& serie)
{
    return ReservaProximoNumero(empresa, modelo, serie, shared::mainConnection().IBDezeridi);
}

// For numero 41 the row must still hold 42 to go back to 41. If another workstation has taken 42
// meanwhile, the row holds 43, nothing is updated and the answer is false, so 41 stays a gap
// rather than 42 being handed out twice.
bool DevolveNumeroReservado(int empresa, int modelo, const QString& serie, int numero, platform::db::Database& conexao)
{
    return platform::db::inShortTransaction(conexao, [&](platform::db::Query& q) {
        q.setSql(QStringLiteral("update TAB_NUM_DOCUMENTO set NO_PROXIMO_NUM = :numero"
                                " where ID_NUM_DOCUMENTO = (select first 1 ID_NUM_DOCUMENTO from TAB_NUM_DOCUMENTO"
                                " where ID_EMPRESA = :empresa and ID_MODELO_DOC = :modelo"
                                " and coalesce(trim(DS_SERIE_NF), '') = :serie order by ID_NUM_DOCUMENTO)"
                                " and NO_PROXIMO_NUM = :seguinte"));
        q.setParam(QStringLiteral("numero"), numero);
        q.setParam(QStringLiteral("seguinte"), numero + 1);
        q.setParam(QStringLiteral("empresa"), empresa);
        q.setParam(QStringLiteral("modelo"), modelo);
        q.setParam(QStringLiteral("serie"), serie.trimmed());
        q.exec();
        return q.rowsAffected() > 0;
    });
}

bool DevolveNumeroReservado(int empresa, int modelo, const QString& serie, int numero)
{
    return DevolveNumeroReservado(empresa, modelo, serie, numero, shared::mainConnection().IBDezeridi);
}

// With several parameter rows, the one with the lowest ID_PARAMETRO decides.
int EmpresaPadraoNumDocumento()
{
    return shared::LeInteiro(QStringLiteral("select first 1 ID_EMPRESA from TAB_PARAMETRO order by ID_PARAMETRO"));
}

QString SerieAoGravar(int idModeloDoc, const QString& serie)
{
    return RetornaTipoDocumentoModelo(idModeloDoc) == 8 ? QString() : serie;
}

QString SqlNumDocumentos()
{
    return QStringLiteral("select tnd.* from tab_num_documento tnd where 0=0 order by tnd.id_empresa ");
}

QString SqlModelosDocNumeracao()
{
    return QStringLiteral("select id_modelo_doc, ds_modelo_doc, cd_modelo_doc from fix_modelo_doc order by ds_modelo_doc");
}

QString SqlListaEmpresasNumDocumento()
{
    return QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa");
}

QString SqlListaModelosDoc() { return QStringLiteral("select id_modelo_doc, ds_modelo_doc from fix_modelo_doc order by ds_modelo_doc"); }

}  // namespace shell
