#include "commercial/UnManutencaoOperacao.h"
#include "shared/UnDatas.h"

#include "finance/UnFuncoesComissao.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValorUnico.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using shared::mainConnection;

namespace {

// The event under which phase changes are logged.
constexpr int kEventoMudancaFase = 13;

// One unit of work on a transaction of its own on the main connection: it
// sees what others committed (as the general transaction does), commits
// nothing but its own statements, and rolls them back when it fails.
template <class Trabalho>
void emTransacaoPropria(Trabalho&& trabalho)
{
    Transaction tr(&mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    trabalho(tr);
    tr.commit();
}

// The first address of the person with the flag set ("st_fatura" or
// "st_entrega").
struct Endereco {
    bool encontrado = false;
    int id = 0;
    int cidade = 0;
    QString estado;
};

Endereco leEndereco(int idPessoa, const char* flag)
{
    // The flag is one of the two column names above, never outside text.
    const Rows row = firstRow(mainConnection().IBT_Gen,
                              QStringLiteral("select c.id_cidade, c.id_end_pessoa, tc.sg_estado from cad_end_pessoa c"
                                             " inner join tab_cidade tc on (tc.id_cidade = c.id_cidade) where"
                                             " c.id_pessoa = :pessoa and c.%1 = 'S' order by c.id_end_pessoa")
                                  .arg(QLatin1String(flag)),
                              {{"pessoa", idPessoa}});
    if (row.eof())
        return {};
    return {true, row["ID_END_PESSOA"].asInteger(), row["ID_CIDADE"].asInteger(), row["SG_ESTADO"].asString()};
}

// An item of a tracked product and the texts its serial rows start from.
struct ItemRastreado {
    int produto = 0;
    int unidades = 0;
    QString descricao;
    QString modelo;
    QString registro;
    QString acessorios;
};

}  // namespace

void AtualizaFaseDocumento(int evento, int idNatOperacao, int idNfComercio, QString& faseNova)
{
    faseNova.clear();
    emTransacaoPropria([&](Transaction& tr) { AtualizaFaseDocumento(evento, idNatOperacao, idNfComercio, faseNova, tr); });
}

void AtualizaFaseDocumento(int evento, int idNatOperacao, int idNfComercio, QString& faseNova, Transaction& tr)
{
    faseNova.clear();
    const int faseAtual = scalarOr<int>(
        tr, QStringLiteral("select mc.id_situacao_orcamento from mov_nf_comercio mc where mc.id_nf_comercio = :doc"),
        {{"doc", idNfComercio}}, 0);
    const int fase = scalarOr<int>(tr,
                                   QStringLiteral("select maf.id_situacao_orcamento from mov_atualizacao_fase_doc maf"
                                                  " where maf.id_nat_operacao = :nat and maf.id_evento_fase = :evento"),
                                   {{"nat", idNatOperacao}, {"evento", evento}}, 0);
    if (fase == 0)
        return;
    exec(tr,
         QStringLiteral("update mov_nf_comercio set id_situacao_orcamento = :fase,"
                        " dt_situacao_orcamento = :hoje where id_nf_comercio = :doc"),
         {{"fase", fase}, {"hoje", shared::hoje()}, {"doc", idNfComercio}});
    // The log records changes: staying in the same phase is none.
    if (fase != faseAtual)
        GravaLogMudancaFase(kEventoMudancaFase, fase, faseAtual, idNfComercio, &tr);
    faseNova = QString::number(fase);
    // The commission postings count as delivered as the new phase says.
    finance::AtualizaEntregaComissao(tr, idNfComercio, faseNova);
}

void AtualizaEnderecosDocumento(int idNfComercio, int idPessoa, bool faturamento, bool entrega)
{
    const Endereco fatura = faturamento ? leEndereco(idPessoa, "st_fatura") : Endereco{};
    const Endereco destino = entrega ? leEndereco(idPessoa, "st_entrega") : Endereco{};
    if (!fatura.encontrado && !destino.encontrado)
        return;

    QStringList colunas;
    Params parametros;
    if (fatura.encontrado) {
        colunas << QStringLiteral(" id_end_faturamento = :end_fatura") << QStringLiteral(" id_cidade = :cidade")
                << QStringLiteral(" sg_estado = :estado");
        parametros.insert(parametros.end(), {{QStringLiteral("end_fatura"), fatura.id},
                                             {QStringLiteral("cidade"), fatura.cidade},
                                             {QStringLiteral("estado"), fatura.estado}});
    }
    if (destino.encontrado) {
        colunas << QStringLiteral(" id_end_entrega = :end_entrega") << QStringLiteral(" id_cidade_entrega = :cidade_entrega")
                << QStringLiteral(" sg_estado_entrega = :estado_entrega");
        parametros.insert(parametros.end(), {{QStringLiteral("end_entrega"), destino.id},
                                             {QStringLiteral("cidade_entrega"), destino.cidade},
                                             {QStringLiteral("estado_entrega"), destino.estado}});
    }
    parametros.emplace_back(QStringLiteral("doc"), idNfComercio);

    auto& conexao = mainConnection();
    exec(conexao.IBTransaction,
         QStringLiteral("update mov_nf_comercio set") + colunas.join(QLatin1Char(','))
             + QStringLiteral(" where id_nf_comercio = :doc"),
         parametros);
    conexao.IBTransaction.commitWork();
}

void GeraSeriesItens(int idNfComercio)
{
    emTransacaoPropria([&](Transaction& tr) {
        std::vector<ItemRastreado> itens;
        for (Rows q = open(tr,
                           QStringLiteral("select mci.id_produto, mci.nm_produto, cp.nm_produto_reduzido, cp.no_registro,"
                                          " cp.ds_composicao, mci.qt_produto from mov_nf_comercio_item mci"
                                          " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                          " where mci.id_nf_comercio = :doc"
                                          " and cp.st_rastrear_no_serie = 'S' order by mci.id_nf_comercio_item"),
                           {{"doc", idNfComercio}});
             !q.eof(); q.next()) {
            // The quantity read as the integer getters read decimals.
            const std::int64_t unidades = q[5].asDecimal().rounded(0, Decimal::Rounding::HalfEven).truncated();
            itens.push_back({q[0].asInteger(), int(std::max<std::int64_t>(unidades, 0)), q[1].asString().left(120).trimmed(),
                             q[2].asString().left(20).trimmed(), q[3].asString().left(20).trimmed(),
                             q[4].asString().left(80).trimmed()});
        }

        // Rows already there, per product, are units that need no new row.
        QHash<int, int> existentes;
        for (Rows q = open(tr,
                           QStringLiteral("select mcs.id_produto, count(*) from mov_nf_comercio_serie mcs"
                                          " where mcs.id_nf_comercio = :doc group by mcs.id_produto"),
                           {{"doc", idNfComercio}});
             !q.eof(); q.next())
            existentes.insert(q[0].asInteger(), q[1].asInteger());

        const QString insere =
            QStringLiteral("insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, id_produto,"
                           " ds_produto, nm_modelo, no_serie, ds_acessorios)"
                           " values (:id, :operacao, :produto, :descricao, :modelo, :serie, :acessorios)");
        for (const ItemRastreado& item : itens) {
            for (int unidade = 0; unidade < item.unidades; ++unidade) {
                int& jaFeitas = existentes[item.produto];
                if (jaFeitas > 0) {
                    --jaFeitas;
                    continue;
                }
                exec(tr, insere,
                     {{"id", int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_SERIE_ID")))},
                      {"operacao", idNfComercio},
                      {"produto", item.produto},
                      {"descricao", item.descricao},
                      {"modelo", item.modelo},
                      {"serie", item.registro},
                      {"acessorios", item.acessorios}});
            }
        }
    });
}

void ExcluiSeriesOperacao(int idNfComercio)
{
    emTransacaoPropria([&](Transaction& tr) {
        exec(tr, QStringLiteral("delete from mov_nf_comercio_serie mcs where mcs.id_nf_comercio = :doc"),
             {{"doc", idNfComercio}});
    });
}
