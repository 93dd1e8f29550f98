/*
 * Writes the outcome of a fiscal calculation back to one goods document: its lines, its supplier
 * and price tables and its header, and drives the whole run from loading to follow-up steps.
 * CalcularProdutosOperacao loads the document, passes the caller's context to the validation, and
 * either aborts on a refusal or hands the result to GravaCalculoProdutos. That function works
 * inside a savepoint on the database's default transaction, where later writes deliberately
 * override earlier ones, so the order of its steps matters. Line values go out in merged batches,
 * or into a held set when one exists for the document. Steps owned by other areas are reached
 * through hooks, some during the write and the rest after it.
 */
#include "fiscal/UnProdutosCalculo.h"

#include "fiscal/UnLinhasCalculo.h"
#include "platform/core/Abort.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <algorithm>
#include <map>
#include <set>
#include <memory>

using platform::Decimal;
using platform::db::Database;
using platform::db::Params;
using platform::db::Query;
using platform::db::dec;

namespace fiscal {

namespace {

// Blank text becomes null, but other text is stored untrimmed: "  " gives null, while " 40" keeps
// its leading space.
QVariant textoOuNulo(const QString& v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v); }
// Text that does not parse as an integer becomes null, the empty string included, while "0" parses
// and stays a real zero. So "3" gives 3, and "3a" gives null instead of a partial number.
QVariant inteiroOuNulo(const QString& v)
{
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

// Statements reused across lines, prepared once per text: the one place of
// the area that keeps its queries, as exec() would prepare each line anew.
class Comandos {
public:
    // Keeps a reference to the transaction, which therefore has to outlive this object and its
    // cached queries. A null contador turns counting off.
    Comandos(platform::db::Transaction& tr, ContadorComandos* contador) : tr_(tr), contador_(contador) {}
    // Looks the query up by its exact SQL text, so values have to travel as parameters: a value
    // written into the text would create a new entry for each distinct value. The counter rises by
    // one per execution, not per row touched.
    void executa(const QString& sql, const Params& params)
    {
        // The map yields an empty pointer for a text seen for the first time, and that is what
        // triggers creating the query. Later calls with the same text go straight to binding new
        // parameters.
        auto& q = cache_[sql];
        if (!q) {
            q = std::make_unique<Query>(tr_.database(), &tr_);
            q->setSql(sql);
        }
        platform::db::bind(*q, params);
        q->exec();
        if (contador_)
            ++contador_->escritas;
    }

private:
    platform::db::Transaction& tr_;
    ContadorComandos* contador_;
    std::map<QString, std::unique_ptr<Query>> cache_;
};

// The lines' updates, merged by key in blocks: one batch for each set of
// columns written.
using LotesLinhas = std::map<QString, std::unique_ptr<platform::db::MergeBatch>>;

// The line's update: the rule and value columns unless imported, IPI/PIS/
// COFINS unless a line of an import addition, the ST and FCP columns. Under
// Calcular (`retidas`) the columns are held with the line's other values.
void gravaLinha(platform::db::Transaction& tr, LotesLinhas& lotes, const ImpostosLinha& i, ContadorComandos* contador,
                LinhasCalculo* retidas)
{
    // The two vectors run in parallel, and the key sits at index 0 of both. It is left out of
    // chave because it is common to all batches.
    std::vector<platform::db::MergeBatch::Column> colunas{{QStringLiteral("id_nf_comercio_item"), QString()}};
    std::vector<QVariant> valores{i.idNfComercioItem};
    QString chave;
    // Appends a column, its value and its name in the batch key together, so the three cannot
    // drift apart. The order of the calls below is fixed, therefore two lines with the same flags
    // produce the same chave and the same column layout.
    auto col = [&](const char* coluna, const QVariant& v) {
        const QString nome = QString::fromLatin1(coluna);
        colunas.push_back({nome, QString()});
        valores.push_back(v);
        chave += nome + QLatin1Char(',');
    };
    col("id_tribut_icms", i.idTributIcms);
    col("cd_ipi", textoOuNulo(i.cdIpi));
    col("cd_regra", textoOuNulo(i.cdRegra));
    // This flag and gravaIpiPisCofins are the sole sources of variation in the column set, so a
    // document needs at most four batches. A line with a flag off keeps the stored values of those
    // columns, since they are absent from its update rather than written as null.
    if (i.gravaRegraEValores) {
        col("po_aliq_icms", dec(i.poAliqIcms));
        col("cd_situacao_tributaria", textoOuNulo(i.cdSituacaoTributaria));
        col("id_origem_merc", inteiroOuNulo(i.idOrigemMerc));
        col("cd_csosn", textoOuNulo(i.cdCsosn));
        col("cd_benef", textoOuNulo(i.cdBenef));
        col("vl_base_total_icms", dec(i.vlBaseTotalIcms));
        col("po_reducao_icms", dec(i.poReducaoIcms));
        col("vl_icms", dec(i.vlIcms));
        col("vl_icms_min", dec(i.vlIcmsMin));
        col("po_val_agregado", dec(i.poValAgregado));
        col("cd_cst_ipi", textoOuNulo(i.cdCstIpi));
        col("cd_cst_pis", textoOuNulo(i.cdCstPis));
        col("cd_cst_cofins", textoOuNulo(i.cdCstCofins));
        // Zero stands for no code and is stored as null; other values are stored as text, for
        // example 999 as "999".
        col("cd_enquadramento_ipi", i.cdEnquadramentoIpi == 0 ? QVariant() : QVariant(QString::number(i.cdEnquadramentoIpi)));
        col("vl_icms_op", dec(i.vlIcmsOp));
        col("vl_icms_dif", dec(i.vlIcmsDif));
        col("po_dif_icms", dec(i.poDifIcms));
        col("st_manter_preco", i.stManterPreco);
        col("st_fixar_cfop", i.stFixarCfop);
    }
    if (i.gravaIpiPisCofins) {
        col("vl_base_ipi", dec(i.vlBaseIpi));
        col("vl_ipi", dec(i.vlIpi));
        col("po_aliq_ipi", dec(i.poAliqIpi));
        col("vl_bc_pis", dec(i.vlBcPis));
        col("po_pis", dec(i.poPis));
        col("vl_pis", dec(i.vlPis));
        col("vl_bc_cofins", dec(i.vlBcCofins));
        col("po_cofins", dec(i.poCofins));
        col("vl_cofins", dec(i.vlCofins));
    }
    col("vl_base_isento_ipi", dec(i.vlBaseIsentoIpi));
    col("vl_base_isento_icms", dec(i.vlBaseIsentoIcms));
    col("no_cfop", textoOuNulo(i.noCfop));
    col("cd_cfop", textoOuNulo(i.cdCfop));
    col("id_regra_icms", i.idRegraIcms);
    if (i.gravaRegraEValores) {
        col("vl_base_icms_subst", dec(i.vlBaseIcmsSubst));
        col("po_icms_subst", dec(i.poIcmsSubst));
        col("vl_icms_subst", dec(i.vlIcmsSubst));
    }
    col("vl_bcfcp", dec(i.vlBcFcp));
    col("po_fcp", dec(i.poFcp));
    col("vl_fcp", dec(i.vlFcp));
    col("vl_bcfcpst", dec(i.vlBcFcpSt));
    col("po_fcpst", dec(i.poFcpSt));
    col("vl_fcpst", dec(i.vlFcpSt));
    col("vl_bcfcpufdest", dec(i.vlBcFcpUfDest));
    col("po_devol", dec(i.poDevol));
    col("vl_ipidevol", dec(i.vlIpiDevol));
    col("po_fcpufdest", dec(i.poFcpUfDest));
    col("vl_fcpufdest", dec(i.vlFcpUfDest));
    // Held values start at index 1 because the key identifies the line and is not a value to
    // change. Returning here means that no batch is created and the counter does not move for this
    // line.
    if (retidas) {
        for (size_t c = 1; c < colunas.size(); ++c)
            retidas->altera(i.idNfComercioItem, colunas[c].name, valores[c]);
        return;
    }
    // The first line with a given column set creates the batch; later ones add only their values.
    // The counter goes up per line, so 30 lines sent in one batch count as 30 writes.
    auto& lote = lotes[chave];
    if (!lote)
        lote = std::make_unique<platform::db::MergeBatch>(tr, QStringLiteral("mov_nf_comercio_item"), colunas, false);
    lote->add(valores);
    if (contador)
        ++contador->escritas;
}

// The lines handed to the IBS/CBS rules once the lines stand.
std::vector<int> linhasIBSCBS(const ResultadoCalculo& r)
{
    // Used both when the document's IBS/CBS data is excluded and when the rules are applied
    // afterwards, so the two steps work from the same list, in the order of r.impostos.
    std::vector<int> itens;
    for (const ImpostosLinha& i : r.impostos)
        if (i.aplicarIBSCBS)
            itens.push_back(i.idNfComercioItem);
    return itens;
}

// Whether the lines' write sets the IPI rate and value of every product line
// still in the document (each line of a product has its taxes when they are
// calculated).
bool ipiEscritoNasLinhas(const DocumentoCalculo& doc, const ResultadoCalculo& r)
{
    std::set<int> escritas;
    for (const ImpostosLinha& i : r.impostos)
        if (i.gravaIpiPisCofins)
            escritas.insert(i.idNfComercioItem);
    for (const LinhaCalculo& l : doc.linhas)
        if (!escritas.count(l.idNfComercioItem)
            && std::find(r.linhasExcluidas.begin(), r.linhasExcluidas.end(), l.idNfComercioItem) == r.linhasExcluidas.end())
            return false;
    return true;
}

}  // namespace

// Returns without touching the database when the result carries a refusal. Otherwise the writes
// run in the order below, and the transaction is committed only when confirmar is set; without it,
// the changes stay pending in the default transaction for the caller to settle.
void GravaCalculoProdutos(Database& database, const DocumentoCalculo& doc, const ResultadoCalculo& r,
                          ContadorComandos* contador, bool confirmar)
{
    if (r.recusa)
        return;
    platform::db::Transaction& tr = *database.defaultTransaction();
    platform::db::Savepoint savepoint(tr);
    Comandos cmd(tr, contador);
    const int id = doc.cabecalho.idNfComercio;
    const std::pair<QString, QVariant> doc_{QStringLiteral("id"), id};

    // Under Calcular the lines' values are held and written once, with the
    // item loop's.
    LinhasCalculo* retidas = LinhasDoCalculo(id);

    // Indicators of lines that never had them, both in one pass over the lines.
    if (retidas) {
        // The condition selects a row when either column is null, so the two are tested
        // separately: a row with ct_revendedor filled and st_manter_comissao null takes the "N"
        // alone. The coalesce calls in the other branch have the same effect.
        for (platform::db::Rows l = platform::db::open(
                 tr,
                 QStringLiteral("select id_nf_comercio_item, ct_revendedor, st_manter_comissao from mov_nf_comercio_item"
                                " where id_nf_comercio = :id and (ct_revendedor is null or st_manter_comissao is null)"),
                 {doc_});
             !l.eof(); l.next()) {
            const int item = l[0].asInteger();
            if (retidas->nulo(item, QStringLiteral("ct_revendedor"), l[1]))
                retidas->altera(item, QStringLiteral("ct_revendedor"), QStringLiteral("C"));
            if (retidas->nulo(item, QStringLiteral("st_manter_comissao"), l[2]))
                retidas->altera(item, QStringLiteral("st_manter_comissao"), QStringLiteral("N"));
        }
    } else {
        cmd.executa(QStringLiteral("update mov_nf_comercio_item set ct_revendedor = coalesce(ct_revendedor, 'C'),"
                                   " st_manter_comissao = coalesce(st_manter_comissao, 'N') where id_nf_comercio = :id"
                                   " and (ct_revendedor is null or st_manter_comissao is null)"),
                    {doc_});
    }
    for (int item : r.linhasExcluidas)
        cmd.executa(QStringLiteral("delete from mov_nf_comercio_item where id_nf_comercio_item = :item"),
                    {{QStringLiteral("item"), item}});
    if (r.renumerar) {
        std::vector<int> ids;
        for (const LinhaCalculo& l : doc.linhas)
            if (std::find(r.linhasExcluidas.begin(), r.linhasExcluidas.end(), l.idNfComercioItem) == r.linhasExcluidas.end())
                ids.push_back(l.idNfComercioItem);
        std::sort(ids.begin(), ids.end());
        platform::db::MergeBatch numeros(tr, QStringLiteral("mov_nf_comercio_item"),
                                         {{QStringLiteral("id_nf_comercio_item"), QString()},
                                          {QStringLiteral("no_item"), QString()}},
                                         false);
        for (size_t n = 0; n < ids.size(); ++n) {
            numeros.add({ids[n], int(n) + 1});
            if (contador)
                ++contador->escritas;
        }
        numeros.send();
    }
    if (!r.novaCategoria.isEmpty())
        cmd.executa(QStringLiteral("update mov_nf_comercio_item set ct_revendedor = :cat where id_nf_comercio = :id"),
                    {doc_, {QStringLiteral("cat"), r.novaCategoria}});
    // The IPI zeroed where the lines' own write below does not set it: when
    // every product line has its IPI written with its taxes (whose value
    // would replace the zero), only the lines without a product take it.
    if (r.zerarIPIItens && ganchoPronto(ganchosCalculo().ZeraIPIItens, "ZeraIPIItens"))
        ganchosCalculo().ZeraIPIItens(id, ipiEscritoNasLinhas(doc, r));
    // ZeraICMSItens: every line of the operation without ICMS, rule and IPI code.
    if (r.zerarICMSItens)
        cmd.executa(QStringLiteral("update mov_nf_comercio_item set po_aliq_icms = 0, po_reducao_icms = 0,"
                                   " vl_custo_real = 0, vl_icms = 0, cd_ipi = '', cd_regra = '' where id_nf_comercio = :id"),
                    {doc_});
    // The hook also receives the lines that will have the rules applied again after the write, and
    // it runs before the line values are written.
    if (r.excluirIBSCBS && ganchoPronto(ganchosCalculo().ExcluiIBSCBSDocumento, "ExcluiIBSCBSDocumento"))
        ganchosCalculo().ExcluiIBSCBSDocumento(id, linhasIBSCBS(r));

    // Storage lines of products the operation no longer has.
    if (r.armazenagem.idArmazenagem != 0 && !r.armazenagem.excluir)
        cmd.executa(QStringLiteral("delete from mov_armazena_pro where id_armazena = :armazena and id_produto not in"
                                   " (select x.id_produto from mov_nf_comercio_item x where x.id_nf_comercio = :id)"),
                    {doc_, {QStringLiteral("armazena"), r.armazenagem.idArmazenagem}});

    {
        // The batches are filled completely before being sent, and go out after the document-wide
        // resets above, so a line's calculated values replace the zeros and blanks in the columns
        // it writes. With held lines the map stays empty and the send loop does nothing.
        LotesLinhas lotes;
        for (const ImpostosLinha& i : r.impostos)
            gravaLinha(tr, lotes, i, contador, retidas);
        for (auto& [colunas, lote] : lotes)
            lote->send();
    }
    // Has to follow the line updates, because it overrides the rule, origin, taxation and CFOP
    // columns that gravaLinha has just written or held. The rule is cleared to null for these
    // lines.
    for (const ResultadoCalculo::CfopDigitado& c : r.cfopsDigitados) {
        if (retidas) {
            const int item = c.idNfComercioItem;
            retidas->altera(item, QStringLiteral("id_regra_icms"), QVariant());
            retidas->altera(item, QStringLiteral("id_origem_merc"), inteiroOuNulo(c.idOrigemMerc));
            retidas->altera(item, QStringLiteral("id_tribut_icms"), inteiroOuNulo(c.idTributIcms));
            // A blank code leaves the current cd_cfop in place, as the coalesce does in the direct
            // update. The no_cfop below is treated differently: blank there stores null.
            if (!textoOuNulo(c.cdCfop).isNull())
                retidas->altera(item, QStringLiteral("cd_cfop"), textoOuNulo(c.cdCfop));
            retidas->altera(item, QStringLiteral("no_cfop"), textoOuNulo(c.noCfop));
            continue;
        }
        cmd.executa(QStringLiteral("update mov_nf_comercio_item set id_regra_icms = null, id_origem_merc = :origem,"
                                   " id_tribut_icms = :tribut, cd_cfop = coalesce(:cfop, cd_cfop), no_cfop = :tipo"
                                   " where id_nf_comercio_item = :item"),
                    {{QStringLiteral("origem"), inteiroOuNulo(c.idOrigemMerc)},
                     {QStringLiteral("tribut"), inteiroOuNulo(c.idTributIcms)},
                     {QStringLiteral("cfop"), textoOuNulo(c.cdCfop)},
                     {QStringLiteral("tipo"), textoOuNulo(c.noCfop)},
                     {QStringLiteral("item"), c.idNfComercioItem}});
    }

    // The recipient as the supplier of each product new to it: inserts only,
    // in blocks, their keys drawn from the table's generator at once.
    if (!r.fornecedores.empty()) {
        const int n = int(r.fornecedores.size());
        // The subtraction takes the returned key as the last of the n drawn, leaving chave just
        // before the first. If three keys are drawn and 103 comes back, chave starts at 100 and
        // the pre-increment in the loop hands out 101, 102 and 103.
        qint64 chave = platform::db::nextKey(tr, QStringLiteral("GEN_TAB_PRODUTO_FORNECEDOR_ID"), n) - n;
        platform::db::MergeBatch vinculos(tr, QStringLiteral("tab_produto_fornecedor"),
                                          {{QStringLiteral("id_produto_fornecedor"), QStringLiteral("integer")},
                                           {QStringLiteral("id_produto"), QStringLiteral("integer")},
                                           {QStringLiteral("id_fornecedor"), QStringLiteral("integer")},
                                           {QStringLiteral("po_participacao"), QStringLiteral("numeric(9,4)")}},
                                          true);
        for (const auto& f : r.fornecedores) {
            vinculos.add({QVariant(++chave), f.idProduto, f.idFornecedor, dec(Decimal(0))});
            if (contador)
                ++contador->escritas;
        }
        vinculos.send();
    }
    // A new price row is inserted first and then also passes through the update below, which is
    // how a new row with reajuste set receives its validity, adjustment date, user and previous
    // price. The insert has no such columns.
    for (const auto& p : r.precosTabela) {
        const Params chave{{QStringLiteral("tabela"), p.idTabelaPreco},
                                                              {QStringLiteral("produto"), p.idProduto}};
        if (p.novo) {
            auto params = chave;
            params.emplace_back(QStringLiteral("preco"), dec(p.vlPreco));
            cmd.executa(QStringLiteral("insert into tab_preco_tabela (id_tabela_preco, id_produto, vl_preco, po_desconto)"
                                       " values (:tabela, :produto, :preco, 0)"),
                        params);
        }
        // Copies the key parameters again, since the insert and the two updates each need a
        // different set of names bound.
        auto params = chave;
        params.emplace_back(QStringLiteral("preco"), dec(p.vlPreco));
        // Without an adjustment only the price changes, and the stored validity, adjustment date,
        // user and previous price stay as they are.
        if (p.reajuste) {
            params.emplace_back(QStringLiteral("validade"), p.dtValidadePreco.date());
            params.emplace_back(QStringLiteral("reajuste"), p.dtUltimoReajuste);
            params.emplace_back(QStringLiteral("usuario"), p.idUsuario);
            params.emplace_back(QStringLiteral("ultimo"), dec(p.vlUltimoPreco));
            cmd.executa(QStringLiteral("update tab_preco_tabela set vl_preco = :preco, dt_validade_preco = :validade,"
                                       " dt_ultimo_reajuste = :reajuste, id_usuario = :usuario, vl_ultimo_preco = :ultimo"
                                       " where id_tabela_preco = :tabela and id_produto = :produto"),
                        params);
        } else {
            cmd.executa(QStringLiteral("update tab_preco_tabela set vl_preco = :preco where id_tabela_preco = :tabela"
                                       " and id_produto = :produto"),
                        params);
        }
    }

    // The header.
    const ResultadoCalculo::Cabecalho& c = r.cabecalho;
    Params p{doc_};
    QStringList sets;
    // Adds the assignment and its parameter under the same name, which keeps the SQL text and the
    // bound values in step. The text varies with the columns present.
    auto col = [&](const char* coluna, const QVariant& v) {
        const QString nome = QString::fromLatin1(coluna);
        sets << nome + QStringLiteral(" = :") + nome;
        p.emplace_back(nome, v);
    };
    // A typed product total takes precedence over the calculated one: typed 100.00 with 99.98
    // calculated stores 100.00. This column is written unconditionally, so the set list below
    // cannot be empty.
    col("vl_produtos", dec(c.vlProdutosDigitado.value_or(c.vlProdutos)));
    // An optional without a value leaves its column out of the update, so the stored figure
    // survives. A present zero is still written.
    if (c.vlFrete)
        col("vl_frete", dec(*c.vlFrete));
    if (c.vlTotalPesoBrut)
        col("vl_total_peso_brut", dec(*c.vlTotalPesoBrut));
    if (c.vlTotalPesoLiq)
        col("vl_total_peso_liq", dec(*c.vlTotalPesoLiq));
    if (c.vlVolumeProdTotal)
        col("vl_volume_prod_total", dec(*c.vlVolumeProdTotal));
    if (c.vlIpiDigitado)
        col("vl_ipi", dec(*c.vlIpiDigitado));
    // Without totais the tax totals in the header are left as stored. Inside the block, volumes,
    // commission base and sale result are still optional and are skipped when the calculation gave
    // no value.
    if (c.totais) {
        col("vl_base_icms_subst", dec(c.vlBaseIcmsSubst));
        col("vl_icms_subst", dec(c.vlIcmsSubst));
        col("vl_base_icms", dec(c.vlBaseIcms));
        col("vl_icms", dec(c.vlIcms));
        col("vl_ipi", dec(c.vlIpi));
        if (c.noVolumes)
            col("no_volumes", *c.noVolumes);
        col("vl_frete_incluso", dec(c.vlFreteIncluso));
        col("vl_despesa_imposto", dec(c.vlDespesaImposto));
        if (c.vlBaseComissao)
            col("vl_base_comissao", dec(*c.vlBaseComissao));
        if (c.vlResultadoVenda)
            col("vl_resultado_venda", dec(*c.vlResultadoVenda));
    }
    cmd.executa(QStringLiteral("update mov_nf_comercio set ") + sets.join(QStringLiteral(", "))
                    + QStringLiteral(" where id_nf_comercio = :id"),
                p);
    // The savepoint is released only after the header, the last write, so that lines, prices and
    // header are accepted together. The commit has to come after it.
    savepoint.release();
    if (confirmar)
        tr.commitWork();
}

// Runs the calculation for one operation and returns the result that was written. A refusal leaves
// by exception, so a caller that gets a return value knows the write step was completed.
ResultadoCalculo CalcularProdutosOperacao(int idNfComercio, DecisoesCalculo& decisoes, const ContextoCalculo& contexto,
                                          ContadorComandos* contador)
{
    Database& database = shared::mainConnection().IBDezeridi;
    CarregadorCalculo carga(database, idNfComercio, contador);
    // A reference into the loaded document, not a copy: the assignments below change what
    // ValidarProdutosCalculo sees, and therefore have to come before that call.
    ParametrosCalculo& par = carga.documento().parametros;
    par.xmlImportado = contexto.xmlImportado;
    par.idTpRegistroSped = contexto.idTpRegistroSped;
    par.idUsuario = contexto.idUsuario;
    par.codigosFiscais = contexto.codigosFiscais;
    carga.documento().stOperacaoSimplesNacional = contexto.stOperacaoSimplesNacional;
    ResultadoCalculo r = ValidarProdutosCalculo(carga.documento(), carga, decisoes);
    r.estado.sTXTMsgFisco = carga.mensagensFisco();
    // The message box appears only if the refusal has text, but the abort is thrown either way,
    // before anything is written by GravaCalculoProdutos and before the hooks below run.
    if (r.recusa) {
        if (!r.recusa->texto.isEmpty())
            platform::ui::messageBox(r.recusa->texto, r.recusa->icone);
        throw platform::SilentAbort();
    }
    // With contexto.confirmar set, the transaction has already been committed when this returns,
    // so the steps below start from committed lines. Otherwise they run with the changes still
    // pending.
    GravaCalculoProdutos(database, carga.documento(), r, contador, contexto.confirmar);

    // The steps of other areas that follow each line, once the lines stand.
    const GanchosCalculo& g = ganchosCalculo();
    // An id of zero means there is no storage document and skips both steps. When the document is
    // to be excluded, the refresh still runs first and the exclusion second.
    if (const int armazena = r.armazenagem.idArmazenagem) {
        if (ganchoPronto(g.AtualizaDocArmazenagem, "AtualizaDocArmazenagem"))
            g.AtualizaDocArmazenagem(armazena);
        if (r.armazenagem.excluir && ganchoPronto(g.ExcluiDocArmazenagem, "ExcluiDocArmazenagem"))
            g.ExcluiDocArmazenagem(armazena);
    }
    if (ganchoPronto(g.GravaAliquotaICMSUFDestino, "GravaAliquotaICMSUFDestino"))
        g.GravaAliquotaICMSUFDestino(idNfComercio);
    {
        const std::vector<int> itensIBSCBS = linhasIBSCBS(r);
        // The rules hook is not called with an empty list, so a document with no flagged line
        // skips it altogether.
        if (!itensIBSCBS.empty() && ganchoPronto(g.AplicarRegrasIBSCBS, "AplicarRegrasIBSCBS"))
            g.AplicarRegrasIBSCBS(idNfComercio, itensIBSCBS);
    }
    // The commission suggestion runs line by line and only for an operation whose nature has
    // stComissao "S". The ids are collected regardless of that, because MarcarAtipica takes the
    // whole list in a single call after the loop.
    std::vector<int> linhas;
    for (const LinhaCalculo& l : carga.documento().linhas) {
        if (carga.documento().natureza.stComissao == QLatin1String("S")
            && ganchoPronto(g.SugereComissaoFaixaPreco, "SugereComissaoFaixaPreco"))
            g.SugereComissaoFaixaPreco(l.idNfComercioItem);
        linhas.push_back(l.idNfComercioItem);
    }
    if (!linhas.empty() && ganchoPronto(g.MarcarAtipica, "MarcarAtipica"))
        g.MarcarAtipica(idNfComercio, linhas, decisoes);
    // These are product prices by price type, recorded through the hook; the price table rows in
    // r.precosTabela were already written by GravaCalculoProdutos.
    for (const auto& p : r.precosProduto)
        if (ganchoPronto(g.GravaPrecoComHistorico, "GravaPrecoComHistorico"))
            g.GravaPrecoComHistorico(p.idProduto, p.idTpPreco, p.vlUnitario);
    return r;
}

}  // namespace fiscal
