/*
 * Turns each question about a commercial document into one SQL statement, or two where a fallback
 * exists, and returns the single value that the typed readers or SingleRow take from it. Ids enter
 * the text through sqlId and strings through sqlText, while a caller's column name or condition is
 * spliced in only after checkedChoice has accepted it. The builders in the unnamed namespace
 * supply the common select and where parts, and several functions append a further condition or an
 * order to them. No state is kept between calls.
 */
#include "shared/UnValoresOperacao.h"

#include "shared/UnValorUnico.h"

using platform::Decimal;
using shared::checkedChoice;
using shared::LeInteiro;
using shared::LeTexto;
using shared::LeValor;
using shared::SingleRow;
using shared::sqlId;
using shared::sqlText;

namespace {

// A statement over the document's items: "select <what> from items where
// the document is the one given".
QString itens(const QString& what, int idNfComercio)
{
    // The text ends inside the where clause, so callers can append " and ..." or " order by ...";
    // what they append must begin with a space. The select part goes in unquoted and has to be
    // fixed text.
    return QStringLiteral("select %1 from mov_nf_comercio_item mci where mci.id_nf_comercio = %2")
        .arg(what, sqlId(idNfComercio));
}

QString operacao(const char* column, int idNfComercio)
{
    return QStringLiteral("select %1 from mov_nf_comercio mc where mc.id_nf_comercio = %2")
        .arg(QLatin1String(column), sqlId(idNfComercio));
}

// The caller passes the operator together with the value, "= " plus an id or "is null", because in
// SQL a comparison "= null" matches no row.
QString comissao(int idEmpresa, int idVendedor, const QString& fabricante)
{
    return QStringLiteral("select tcv.po_comissao from tab_comissao_por_vendedor tcv"
                          " where tcv.id_empresa = %1 and tcv.id_vendedor = %2 and tcv.id_fabricante %3")
        .arg(sqlId(idEmpresa), sqlId(idVendedor), fabricante);
}

}  // namespace

int ContaItensOperacao(int idNfComercio) { return LeInteiro(itens(QStringLiteral("count(*)"), idNfComercio)); }

int ContaItensDocumento(int idNfComercio, const QString& condicao)
{
    QString sql = QStringLiteral("select count(*) as qtde from mov_nf_comercio_item mci where mci.id_nf_comercio = %1")
                      .arg(sqlId(idNfComercio));
    // The accepted conditions carry no alias. That works while the statement reads one table;
    // joining another that has the same columns would make them ambiguous.
    if (!condicao.isEmpty())
        sql += QStringLiteral(" and ")
               + checkedChoice(condicao, {"CD_SITUACAO_TRIBUTARIA is not null", "CD_CSOSN is not null"},
                               "Condition");
    return LeInteiro(sql);
}

int ContaProdutosNaoIdentificados(int idNfComercio)
{
    return LeInteiro(itens(QStringLiteral("count(*)"), idNfComercio) + QStringLiteral(" and mci.id_produto = -99"));
}

bool ContaItensRevendedorDiferente(int idNfComercio, const QString& categoria)
{
    // A NULL category makes "<>" unknown, which is why such items drop out. With items A, B and
    // NULL and the category A, the count is 1 and the result true.
    return LeInteiro(itens(QStringLiteral("count(*)"), idNfComercio)
                     + QStringLiteral(" and mci.ct_revendedor <> ") + sqlText(categoria))
           > 0;
}

Decimal RetornaTotalItensOperacao(int idNfComercio) { return LeValor(itens(QStringLiteral("sum(mci.VL_TOTAL)"), idNfComercio)); }
// The rounding is applied to the sum, not to the single items: quantities 0.5, 0.5 and 1.5 add up
// to 2.5 and give 2.
int RetornaQuantidadeItensOperacao(int idNfComercio) { return LeInteiro(itens(QStringLiteral("sum(mci.qt_produto)"), idNfComercio)); }
Decimal RetornaTotalICMSUFDestino(int idNfComercio) { return LeValor(itens(QStringLiteral("sum(mci.VL_ICMS_UF_DEST)"), idNfComercio)); }

Decimal SomaCampoItens(int idNfComercio, const QString& coluna)
{
    // A column name cannot be passed as a quoted value, so the fixed list is what limits the text
    // that reaches the statement.
    const QString& nome = checkedChoice(coluna, {"vl_base_total_icms", "vl_icms", "vl_base_icms_subst", "vl_icms_subst"},
                                        "Column");
    return LeValor(QStringLiteral(" select SUM(%1) as valor from mov_nf_comercio_item where id_nf_comercio = %2")
                       .arg(nome, sqlId(idNfComercio)));
}

int RetornaUltimoItemOperacao(int idNfComercio, const QString& coluna)
{
    const QString& nome = checkedChoice(coluna, {"vl_base_total_icms", "vl_base_isento_icms", "vl_base_outras_icms"},
                                        "Column");
    // Sorting in descending order puts the wanted item in the first row, the one that is read.
    // There is no second sort key, so among equal values the database decides which item comes
    // first.
    return LeInteiro(itens(QStringLiteral("mci.id_nf_comercio_item"), idNfComercio)
                     + QStringLiteral(" order by mci.%1 desc").arg(nome));
}

int RetornaItemMaiorICMS(int idNfComercio)
{
    // The second key makes the result repeatable: if items 11 and 14 both have 18.00 and item 12
    // has 5.00, the answer is 14.
    return LeInteiro(itens(QStringLiteral("mci.id_nf_comercio_item"), idNfComercio)
                     + QStringLiteral(" order by mci.VL_ICMS desc, mci.id_nf_comercio_item desc"));
}

// Expects the id of an item, not of a document; both are plain int, so the compiler does not
// notice a mix-up.
Decimal RetornaCustoRealItem(int idNfComercioItem)
{
    return LeValor(QStringLiteral("select vl_custo_real from mov_nf_comercio_item where id_nf_comercio_item = %1")
                       .arg(sqlId(idNfComercioItem)));
}

int RetornaDestinatarioOperacao(int idNfComercio) { return LeInteiro(operacao("id_destinatario_remetente", idNfComercio)); }

QString RetornaSituacaoOrcamento(int idNfComercio)
{
    return LeTexto(QStringLiteral("select fso.ds_situacao_orcamento from mov_nf_comercio mc"
                                  " left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)"
                                  " where mc.id_nf_comercio = %1")
                       .arg(sqlId(idNfComercio)));
}

int ContaPedidosPendentesPessoa(int idPessoa, int idNfComercio)
{
    // The document itself is excluded, so a caller working on it does not count it among the
    // person's others. The movement kind is the only further test.
    return LeInteiro(QStringLiteral("select count(*) from mov_nf_comercio mc"
                                    " where mc.id_destinatario_remetente = %1 and mc.id_nf_comercio <> %2"
                                    " and mc.id_tp_mov_estoque in (3,4)")
                         .arg(sqlId(idPessoa), sqlId(idNfComercio)));
}

int RetornaEmitenteMDFe(int idNfComercio)
{
    {
        // Companies are rows of cad_pessoa, hence the join on id_empresa. A document without a
        // matching company gives no row and takes the fallback, just like a company not marked as
        // issuer. The block ends the life of this row before the second statement runs.
        const SingleRow row(QStringLiteral("select emp.id_pessoa, emp.st_emitente_mdfe from mov_nf_comercio mc"
                                           " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                           " where mc.id_nf_comercio = %1")
                                .arg(sqlId(idNfComercio)));
        if (row.found() && row.flag(QStringLiteral("st_emitente_mdfe")))
            return row.integer(QStringLiteral("id_pessoa"));
    }
    // The document's company does not issue it: the first own company that does.
    const QString sim = sqlText(QStringLiteral("S"));
    // Both %1 markers receive the same quoted "S", since arg replaces every occurrence of the
    // lowest marker.
    return LeInteiro(QStringLiteral("select emp.id_pessoa from cad_pessoa emp"
                                    " where emp.st_emitente_mdfe = %1 and emp.ct_empresa = %1"
                                    " order by emp.id_pessoa asc")
                         .arg(sim));
}

Decimal RetornaTotalDespesasOperacao(int idNfComercio, bool somenteIncluidas)
{
    QString sql = QStringLiteral("select Sum(mcd.vl_despesa) from mov_nf_comercio_despesa mcd where mcd.id_nf_comercio = %1")
                      .arg(sqlId(idNfComercio));
    // An expense whose mark is NULL fails this test but still counts in the unfiltered sum. With
    // 10 marked "S" and 5 unmarked, the results are 10 and 15.
    if (somenteIncluidas)
        sql += QStringLiteral(" and mcd.st_incluir_valor = ") + sqlText(QStringLiteral("S"));
    return LeValor(sql);
}

Decimal RetornaDespesasDocumentoIncluidas(int idNfComercio)
{
    // Expenses tied to a product are left out: with 10 for the whole document and 4 for a product,
    // both included, this gives 10 where RetornaTotalDespesasOperacao gives 14.
    return LeValor(QStringLiteral("select Sum(mcd.vl_despesa) from mov_nf_comercio_despesa mcd where mcd.id_nf_comercio = %1"
                                  " and mcd.st_incluir_valor = %2 and mcd.id_produto is null")
                       .arg(sqlId(idNfComercio), sqlText(QStringLiteral("S"))));
}

int RetornaIdArmazenagem(int idNfComercio)
{
    return LeInteiro(QStringLiteral("select ma.id_armazena from mov_armazena ma where ma.id_nf_comercio = %1")
                         .arg(sqlId(idNfComercio)));
}

int ContaArmazenagensOperacao(int idNfComercio)
{
    // Counts product rows over all storage records of the document: two records with 3 and 1 rows
    // give 4, and a record without products adds nothing.
    return LeInteiro(QStringLiteral("select count(*) from mov_armazena_pro map"
                                    " inner join mov_armazena ma on (ma.id_armazena = map.id_armazena)"
                                    " inner join mov_nf_comercio mc on (mc.id_nf_comercio = ma.id_nf_comercio)"
                                    " where mc.id_nf_comercio = %1")
                         .arg(sqlId(idNfComercio)));
}

int RetornaPesagemOperacao(int idNfComercio)
{
    return LeInteiro(QStringLiteral("select ID_PESAGEM from MOV_PESAGEM where ID_NF_COMERCIO = %1").arg(sqlId(idNfComercio)));
}

int ContaEmbalagensPendentes(int idVendedor)
{
    return LeInteiro(QStringLiteral("select count(*) from mov_embalagem me where me.id_vendedor = %1 and me.dt_retorno is null")
                         .arg(sqlId(idVendedor)));
}

Decimal RetornaComissaoVendedor(int idEmpresa, int idVendedor, int idFabricante)
{
    {
        // The test is whether a row exists, not whether the rate is above zero. A stored rate of 0
        // for the manufacturer therefore wins over a general rate of 3.
        const SingleRow row(comissao(idEmpresa, idVendedor, QStringLiteral("= ") + sqlId(idFabricante)));
        if (row.found())
            return row.amount();
    }
    // No rate for the manufacturer: the seller's general rate.
    return LeValor(comissao(idEmpresa, idVendedor, QStringLiteral("is null")));
}
