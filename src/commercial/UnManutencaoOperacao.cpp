#include "commercial/UnManutencaoOperacao.h"

#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValorUnico.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

using platform::Decimal;
using platform::db::Query;
using platform::db::Transaction;
using shared::mainConnection;
using shared::SingleRow;
using shared::sqlId;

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

void executa(Transaction& tr, const QString& sql,
             std::initializer_list<std::pair<const char*, QVariant>> parametros = {})
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    for (const auto& [nome, valor] : parametros)
        q.setParam(QLatin1String(nome), valor);
    q.exec();
}

int leInteiro(Transaction& tr, const QString& sql)
{
    return SingleRow(sql, *tr.database(), &tr).integer();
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
    const SingleRow row(QStringLiteral(" select c.ID_CIDADE, c.ID_END_PESSOA, tc.sg_estado from cad_end_pessoa c "
                                       " inner join tab_cidade tc on (tc.id_cidade = c.id_cidade) where"
                                       " c.id_pessoa = %1 and c.%2 = 'S' order by c.id_end_pessoa")
                            .arg(sqlId(idPessoa), QLatin1String(flag)));
    if (!row.found())
        return {};
    return {true, row.integer(QStringLiteral("ID_END_PESSOA")), row.integer(QStringLiteral("ID_CIDADE")),
            row.text(QStringLiteral("sg_estado"))};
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
    const int faseAtual = leInteiro(tr, QStringLiteral(" select mc.id_situacao_orcamento from mov_nf_comercio mc"
                                                       " where mc.id_nf_comercio = ")
                                            + sqlId(idNfComercio));
    const int fase = leInteiro(tr, QStringLiteral(" select maf.id_situacao_orcamento from mov_atualizacao_fase_doc maf"
                                                  " where maf.id_nat_operacao = ")
                                       + sqlId(idNatOperacao) + QStringLiteral(" and maf.id_evento_fase = ") + sqlId(evento));
    if (fase == 0)
        return;
    executa(tr, QStringLiteral(" update mov_nf_comercio set id_situacao_orcamento = %1,"
                               " dt_situacao_orcamento = :hoje where id_nf_comercio = %2")
                    .arg(sqlId(fase), sqlId(idNfComercio)),
            {{"hoje", QDate::currentDate()}});
    // The log records changes: staying in the same phase is none.
    if (fase != faseAtual)
        GravaLogMudancaFase(kEventoMudancaFase, fase, faseAtual, idNfComercio, &tr);
    faseNova = QString::number(fase);
}

void AtualizaEnderecosDocumento(int idNfComercio, int idPessoa, bool faturamento, bool entrega)
{
    const Endereco fatura = faturamento ? leEndereco(idPessoa, "st_fatura") : Endereco{};
    const Endereco destino = entrega ? leEndereco(idPessoa, "st_entrega") : Endereco{};
    if (!fatura.encontrado && !destino.encontrado)
        return;

    QStringList colunas;
    if (fatura.encontrado)
        colunas << QStringLiteral(" id_end_faturamento = ") + sqlId(fatura.id)
                << QStringLiteral(" id_cidade = ") + sqlId(fatura.cidade)
                << QStringLiteral(" sg_estado = :estado");
    if (destino.encontrado)
        colunas << QStringLiteral(" id_end_entrega = ") + sqlId(destino.id)
                << QStringLiteral(" id_cidade_entrega = ") + sqlId(destino.cidade)
                << QStringLiteral(" sg_estado_entrega = :estado_entrega");

    auto& conexao = mainConnection();
    Query q(&conexao.IBDezeridi, &conexao.IBTransaction);
    q.setSql(QStringLiteral(" update mov_nf_comercio set") + colunas.join(QLatin1Char(','))
             + QStringLiteral(" where id_nf_comercio = ") + sqlId(idNfComercio));
    if (fatura.encontrado)
        q.setParam(QStringLiteral("estado"), fatura.estado);
    if (destino.encontrado)
        q.setParam(QStringLiteral("estado_entrega"), destino.estado);
    q.exec();
    conexao.IBTransaction.commitRetaining();
}

void GeraSeriesItens(int idNfComercio)
{
    emTransacaoPropria([&](Transaction& tr) {
        std::vector<ItemRastreado> itens;
        {
            Query q(tr.database(), &tr);
            q.setSql(QStringLiteral(" select mci.id_produto, mci.nm_produto, cp.nm_produto_reduzido, cp.no_registro,"
                                    " cp.ds_composicao, mci.qt_produto from mov_nf_comercio_item mci"
                                    " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                    " where mci.id_nf_comercio = ")
                     + sqlId(idNfComercio)
                     + QStringLiteral(" and cp.ST_RASTREAR_NO_SERIE = 'S' order by mci.id_nf_comercio_item"));
            q.open();
            for (; !q.eof(); q.next()) {
                // The quantity read as the integer getters read decimals.
                const std::int64_t unidades =
                    q.field(5).asDecimal().rounded(0, Decimal::Rounding::HalfEven).truncated();
                itens.push_back({q.field(0).asInteger(), int(std::max<std::int64_t>(unidades, 0)),
                                 q.field(1).asString().left(120).trimmed(), q.field(2).asString().left(20).trimmed(),
                                 q.field(3).asString().left(20).trimmed(), q.field(4).asString().left(80).trimmed()});
            }
        }

        // Rows already there, per product, are units that need no new row.
        QHash<int, int> existentes;
        {
            Query q(tr.database(), &tr);
            q.setSql(QStringLiteral(" select mcs.ID_PRODUTO, count(*) from MOV_NF_COMERCIO_SERIE mcs"
                                    " where mcs.ID_NF_COMERCIO = ")
                     + sqlId(idNfComercio) + QStringLiteral(" group by mcs.ID_PRODUTO"));
            q.open();
            for (; !q.eof(); q.next())
                existentes.insert(q.field(0).asInteger(), q.field(1).asInteger());
        }

        Query insere(tr.database(), &tr);
        insere.setSql(QStringLiteral(" INSERT INTO MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO,"
                                     " DS_PRODUTO, NM_MODELO, NO_SERIE, DS_ACESSORIOS)"
                                     " VALUES (:id, :operacao, :produto, :descricao, :modelo, :serie, :acessorios)"));
        for (const ItemRastreado& item : itens) {
            for (int unidade = 0; unidade < item.unidades; ++unidade) {
                int& jaFeitas = existentes[item.produto];
                if (jaFeitas > 0) {
                    --jaFeitas;
                    continue;
                }
                insere.setParam(QStringLiteral("id"), int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_SERIE_ID"))));
                insere.setParam(QStringLiteral("operacao"), idNfComercio);
                insere.setParam(QStringLiteral("produto"), item.produto);
                insere.setParam(QStringLiteral("descricao"), item.descricao);
                insere.setParam(QStringLiteral("modelo"), item.modelo);
                insere.setParam(QStringLiteral("serie"), item.registro);
                insere.setParam(QStringLiteral("acessorios"), item.acessorios);
                insere.exec();
            }
        }
    });
}

void ExcluiSeriesOperacao(int idNfComercio)
{
    emTransacaoPropria([&](Transaction& tr) {
        executa(tr, QStringLiteral(" delete from MOV_NF_COMERCIO_SERIE mcs where mcs.ID_NF_COMERCIO = ")
                        + sqlId(idNfComercio));
    });
}

void RenumeraItensOperacao(int idNfComercio)
{
    emTransacaoPropria([&](Transaction& tr) {
        executa(tr, QStringLiteral("MERGE INTO mov_nf_comercio_item mci USING("
                                   "  SELECT id_nf_comercio_item, RANK() OVER (PARTITION BY id_nf_comercio"
                                   " ORDER BY id_nf_comercio_item) AS novo_numero_item"
                                   " FROM mov_nf_comercio_item WHERE id_nf_comercio = ")
                        + sqlId(idNfComercio)
                        + QStringLiteral(" ) temp ON mci.id_nf_comercio_item = temp.id_nf_comercio_item"
                                         " WHEN MATCHED THEN"
                                         " UPDATE SET mci.no_item = temp.novo_numero_item"));
    });
}
