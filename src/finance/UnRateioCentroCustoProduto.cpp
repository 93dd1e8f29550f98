/*
 * Splits the value of financial documents among cost centres in proportion to the item totals of
 * the commercial operation they came from. The period run first collects the operation ids, then
 * handles each operation in a transaction of its own, so a failure part way leaves the operations
 * already committed in place. Within one operation the item totals per centre are read once and
 * applied to each of its documents. Operations that cannot be split are gathered as text in the
 * result, from which the closing message is built.
 */
#include "finance/UnRateioCentroCustoProduto.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

using platform::Decimal;
using namespace platform::db;

namespace finance {

// Values are derived from the rounded percentage, not from the raw proportion. Three equal parts
// of a 100.00 document give 33.33 % each and values 33.33, 33.33 and 33.34: the values add up to
// the document, while the percentages may not add up to 100.
std::vector<RateioCalculado> CalculaRateioDocumento(const std::vector<ParteCentroCusto>& partes, const Decimal& valorDocumento)
{
    std::vector<RateioCalculado> rateios;
    Decimal total;
    for (const ParteCentroCusto& p : partes)
        total += p.valorItens;
    // Covers an empty list as well as totals that cancel out, and keeps the division below from
    // having a zero divisor.
    if (total.isZero())
        return rateios;
    Decimal distribuido;
    for (size_t i = 0; i < partes.size(); ++i) {
        RateioCalculado r;
        r.idCentroCusto = partes[i].idCentroCusto;
        r.percentual = Arredonda(partes[i].valorItens * Decimal(100) / total, 2);
        // The last part takes what is left instead of its own rounding, so no cent is lost or
        // gained. A single part gets the whole document.
        if (i + 1 == partes.size())
            r.valor = valorDocumento - distribuido;
        else
            r.valor = Arredonda(valorDocumento * r.percentual / Decimal(100), 2);
        distribuido += r.valor;
        rateios.push_back(r);
    }
    return rateios;
}

namespace {

// One operation in its own unit; false when its centred total is 0 (the
// unit is rolled back: nothing of it written).
bool rateiaOperacao(Database& database, int idNfComercio, int& documentos, QStringList& ignorados)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    const Params porId{{QStringLiteral("id"), idNfComercio}};
    // Items without a centre (null or 0) inherit their product's. This must run before the sum
    // below, which reads the result in the same transaction.
    exec(tr,
         QStringLiteral("update mov_nf_comercio_item mci set mci.id_centro_custo = (select cp.id_centro_custo from cad_produto cp"
                        " where cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id"
                        " and ((mci.id_centro_custo is null) or (mci.id_centro_custo = 0))"),
         porId);
    std::vector<ParteCentroCusto> partes;
    // The inner join drops items whose centre is not registered, so percentages are shares of the
    // centred items only. The ordering makes the highest centre id the one that absorbs the
    // rounding difference.
    for (Rows r = open(tr,
                       QStringLiteral("select mci.id_centro_custo, sum(mci.vl_total) as valor from mov_nf_comercio_item mci"
                                      " inner join tab_centro_custo tcc on (tcc.id_centro_custo = mci.id_centro_custo)"
                                      " where mci.id_nf_comercio = :id group by mci.id_centro_custo order by mci.id_centro_custo"),
                       porId);
         !r.eof(); r.next())
        partes.push_back({r[0].asInteger(), r[1].asDecimal()});
    struct Documento {
        int id;
        Decimal valor;
    };
    std::vector<Documento> docs;
    // Takes all documents of the operation, without the type, date or id_tp_rateio conditions that
    // selected the operation.
    for (Rows r = open(tr,
                       QStringLiteral("select id_financeiro, vl_documento from mov_financeiro where id_nf_comercio = :id"
                                      " order by id_financeiro"),
                       porId);
         !r.eof(); r.next())
        docs.push_back({r[0].asInteger(), r[1].asDecimal()});
    Decimal total;
    for (const ParteCentroCusto& p : partes)
        total += p.valorItens;
    // Leaving before the loop keeps the documents' existing split rows and id_tp_rateio; those
    // still null are picked up again by a later run.
    if (total.isZero()) {
        QStringList ids;
        for (const Documento& d : docs)
            ids << QString::number(d.id);
        ignorados << QStringLiteral("operação %1 (documentos %2)").arg(idNfComercio).arg(ids.join(QStringLiteral(", ")));
        return false;
    }
    for (const Documento& d : docs) {
        const std::vector<RateioCalculado> rateios = CalculaRateioDocumento(partes, d.valor);
        const Params doc{{QStringLiteral("id"), d.id}};
        // Old rows go first, so the new split replaces them instead of adding to them.
        exec(tr, QStringLiteral("delete from mov_financeiro_centro_custo where id_financeiro = :id"), doc);
        // A non-null id_tp_rateio also takes the document out of the selection of later runs.
        exec(tr, QStringLiteral("update mov_financeiro set id_tp_rateio = -2 where id_financeiro = :id"), doc);
        for (const RateioCalculado& r : rateios) {
            StoredProc chaveProc(&database, &tr);
            chaveProc.setProcedureName(QStringLiteral("SP_MOV_FINANC_CENTRO_CUSTO_ID"));
            chaveProc.execProc();
            const int chave = chaveProc.output(QStringLiteral("ID")).asInteger();
            exec(tr,
                 QStringLiteral("insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro,"
                                " id_centro_custo, vl_rateio, po_rateio) values (:chave, :id, :cc, :vl, :po)"),
                 {{QStringLiteral("chave"), chave},
                  {QStringLiteral("id"), d.id},
                  {QStringLiteral("cc"), r.idCentroCusto},
                  {QStringLiteral("vl"), dec(r.valor)},
                  {QStringLiteral("po"), dec(r.percentual)}});
        }
    }
    tr.commit();
    // Counted only after the commit, so skipped operations add nothing.
    documentos += int(docs.size());
    return true;
}

}  // namespace

ResultadoRateioProduto RecalculaRateioCentroCustoProduto(Database& database, const QDate& inicial, const QDate& final,
                                                         const std::function<void(int, int)>& progresso)
{
    ResultadoRateioProduto res;
    std::vector<int> operacoes;
    {
        // The list is read in full and this transaction closed before any operation opens its own.
        // Grouping yields an operation once even when several of its documents qualify.
        Transaction tr(&database, Transaction::EndAction::Rollback);
        for (Rows r = open(tr,
                           QStringLiteral("select mf.id_nf_comercio from mov_financeiro mf where mf.id_nf_comercio is not null"
                                          " and mf.id_tp_mov_financ = 2 and mf.id_tp_rateio is null"
                                          " and mf.dt_emissao between :inicial and :final group by mf.id_nf_comercio"),
                           {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
             !r.eof(); r.next())
            operacoes.push_back(r[0].asInteger());
    }
    res.operacoes = int(operacoes.size());
    int feitas = 0;
    for (int id : operacoes) {
        // The returned flag is not needed here: a skipped operation is already noted in semCentro,
        // and it still counts in operacoes and advances the progress.
        rateiaOperacao(database, id, res.documentos, res.semCentro);
        if (progresso)
            progresso(++feitas, res.operacoes);
    }
    return res;
}

QString MensagemRateioProduto(const ResultadoRateioProduto& r)
{
    QString texto = QStringLiteral("Processamento concluído com sucesso!");
    if (!r.semCentro.isEmpty())
        texto += QStringLiteral("\r\rSem itens em centro de custo válido, não rateados: ") + r.semCentro.join(QStringLiteral("; "));
    return texto;
}

}  // namespace finance
