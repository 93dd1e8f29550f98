#include "products/UnReajustePrecos.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresProduto.h"

using platform::db::Params;
using platform::db::Transaction;

namespace products {

namespace {

// The formula of an option on the column, exact, rounded to four places;
// :p is the percentage.
QString formulaReajuste(OpcaoReajuste opcao)
{
    switch (opcao) {
    case OpcaoReajuste::AplicarPorFora:
        return QStringLiteral("round(tpt.vl_preco * (100 + :p) / 100, 4)");
    case OpcaoReajuste::AplicarPorDentro:
        return QStringLiteral("round(tpt.vl_preco * 100 / (100 - :p), 4)");
    case OpcaoReajuste::DesfazerPorFora:
        return QStringLiteral("round(tpt.vl_preco * 100 / (100 + :p), 4)");
    case OpcaoReajuste::DesfazerPorDentro:
        break;
    }
    return QStringLiteral("round(tpt.vl_preco * (100 - :p) / 100, 4)");
}

// The conditions of the selection over tpt (price rows), as bound values.
QString condicoesReajuste(const SelecaoReajuste& s, Params* valores)
{
    QString sql;
    if (s.tabela > 0) {
        sql += QStringLiteral(" and tpt.id_tabela_preco = :tabela");
        if (valores)
            valores->emplace_back(QStringLiteral("tabela"), s.tabela);
    }
    if (s.produto > 0) {
        sql += QStringLiteral(" and tpt.id_produto = :produto");
        if (valores)
            valores->emplace_back(QStringLiteral("produto"), s.produto);
    }
    QString doProduto;
    const std::pair<int, const char*> colunas[] = {
        {s.fabricante, "ID_FABRICA"}, {s.tipo, "ID_TP_PRODUTO"}, {s.grupo, "ID_GR_PRODUTO"}, {s.atividade, "ID_ATIVIDADE"}};
    for (auto [valor, coluna] : colunas)
        if (valor > 0) {
            const QString nome = QString::fromLatin1(coluna).toLower();
            doProduto += QStringLiteral(" and cp.%1 = :%2").arg(QLatin1String(coluna), nome);
            if (valores)
                valores->emplace_back(nome, valor);
        }
    if (!doProduto.isEmpty())
        sql += QStringLiteral(" and exists (select 1 from cad_produto cp where cp.id_produto = tpt.id_produto%1)").arg(doProduto);
    return sql;
}

}  // namespace

QString LegendaFormulaReajuste(OpcaoReajuste opcao)
{
    static const char* const legendas[4][2] = {
        {"Preço Novo = Preço Antigo x (1 + % de Reajuste / 100)", "Ex: R$ 100,00 x ( 1 + 20 / 100 ) = R$ 120,00"},
        {"Preço Novo = Preço Antigo / (1 - % de Reajuste / 100)", "Ex: R$ 100,00 / ( 1 - 20 / 100 ) = R$ 125,00"},
        {"Preço Novo = Preço Antigo / (1 + % de Reajuste / 100)", "Ex: R$ 120,00 / ( 1 + 20 / 100 ) = R$ 100,00"},
        {"Preço Novo = Preço Antigo x (1 - % de Reajuste / 100)", "Ex: R$ 125,00 x ( 1 - 20 / 100 ) = R$ 100,00"},
    };
    const auto& l = legendas[int(opcao)];
    return QString::fromUtf8(l[0]) + QStringLiteral("\n\n") + QString::fromUtf8(l[1]);
}

void ValidaReajuste(OpcaoReajuste opcao, const Decimal& percentual)
{
    if (percentual.isZero())
        platform::ui::refuse(QStringLiteral("Informe o valor do reajuste"));
    if (opcao == OpcaoReajuste::AplicarPorDentro && percentual >= Decimal(100))
        platform::ui::refuse(QStringLiteral("O reajuste por dentro precisa ser menor que 100%"));
}

void AbreSelecaoReajuste(platform::db::DataSet& ds, const SelecaoReajuste& s)
{
    Params valores;
    const QString sql = QStringLiteral("select tpt.* from TAB_PRECO_TABELA tpt where 0=0") + condicoesReajuste(s, &valores)
                        + QStringLiteral(" order by tpt.VL_PRECO, tpt.ID_PRODUTO");
    ds.close();
    ds.setSql(sql);
    for (const auto& [nome, valor] : valores)
        ds.setParam(nome, valor);
    ds.open();
    ds.fetchAll();
    ds.first();
}

int ReajustaPrecos(Transaction& tr, const SelecaoReajuste& s, OpcaoReajuste opcao, const Decimal& percentual, int usuario,
                   int prazoDias, const QDateTime& agora)
{
    ValidaReajuste(opcao, percentual);
    Params valores{{QStringLiteral("p"), platform::db::dec(percentual)},
                   {QStringLiteral("agora"), agora},
                   {QStringLiteral("validade"), agora.date().addDays(prazoDias)},
                   {QStringLiteral("usuario"), usuario > 0 ? QVariant(usuario) : QVariant()}};
    const QString sql = QStringLiteral("update TAB_PRECO_TABELA tpt set tpt.vl_ultimo_preco = tpt.vl_preco, tpt.vl_preco = %1,"
                                       " tpt.vl_preco_base = (select p.vl_preco_base from cad_produto p"
                                       " where p.id_produto = tpt.id_produto),"
                                       " tpt.dt_ultimo_reajuste = :agora, tpt.dt_validade_preco = :validade,"
                                       " tpt.id_usuario = :usuario where 0=0")
                            .arg(formulaReajuste(opcao))
                        + condicoesReajuste(s, &valores);
    platform::db::UnitOfWork unidade(tr, {});
    const int linhas = platform::db::exec(tr, sql, valores);
    unidade.commit();
    return linhas;
}

int ExecutaReajuste(const SelecaoReajuste& s, OpcaoReajuste opcao, const Decimal& percentual)
{
    const int linhas = ReajustaPrecos(shared::mainConnection().IBTransaction, s, opcao, percentual, shared::logUser(),
                                      RetornaPrazoAtualizaPreco(), shared::agoraEmpresa());
    if (linhas > 0)
        platform::ui::messageBox(QStringLiteral("Reajuste executado com sucesso"), platform::ui::Icon::Information);
    return linhas;
}

int CopiaPrecos(Transaction& tr, int origem, int destino, const Decimal& percentual, int usuario, int prazoDias,
                const QDateTime& agora)
{
    const Params valores{{QStringLiteral("origem"), origem},
                         {QStringLiteral("destino"), destino},
                         {QStringLiteral("p"), platform::db::dec(percentual)},
                         {QStringLiteral("agora"), agora},
                         {QStringLiteral("validade"), agora.date().addDays(prazoDias)},
                         {QStringLiteral("usuario"), usuario > 0 ? QVariant(usuario) : QVariant()}};
    int linhas = platform::db::exec(
        tr,
        QStringLiteral("update TAB_PRECO_TABELA d set d.vl_ultimo_preco = d.vl_preco,"
                       " d.vl_preco = (select max(round(s.vl_preco * (100 + :p) / 100, 2)) from TAB_PRECO_TABELA s"
                       " where s.id_tabela_preco = :origem and s.id_produto = d.id_produto),"
                       " d.dt_validade_preco = :validade, d.id_usuario = :usuario, d.dt_ultimo_reajuste = :agora"
                       " where d.id_tabela_preco = :destino and exists (select 1 from TAB_PRECO_TABELA s"
                       " where s.id_tabela_preco = :origem and s.id_produto = d.id_produto)"),
        valores);
    // New rows take their keys from the table's generator (its trigger).
    linhas += platform::db::exec(
        tr,
        QStringLiteral("insert into TAB_PRECO_TABELA (ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, PO_DESCONTO, ST_ATIVO,"
                       " DT_VALIDADE_PRECO, DT_ULTIMO_REAJUSTE, ID_USUARIO, VL_ULTIMO_PRECO)"
                       " select :destino, s.id_produto, round(s.vl_preco * (100 + :p) / 100, 2), 0, 'S', :validade,"
                       " :agora, :usuario, 0 from TAB_PRECO_TABELA s where s.id_tabela_preco = :origem"
                       " and not exists (select 1 from TAB_PRECO_TABELA d where d.id_tabela_preco = :destino"
                       " and d.id_produto = s.id_produto)"),
        valores);
    return linhas;
}

void ExecutaCopiaPrecos(int origem, int destino, const Decimal& percentual)
{
    if (origem <= 0)
        platform::ui::refuse(QStringLiteral("Selecione a tabela de origem dos preços"), platform::ui::Icon::Error);
    if (destino <= 0 || origem == destino)
        return;
    Transaction& tr = shared::mainConnection().IBTransaction;
    const QDateTime agora = shared::agoraEmpresa();
    {
        platform::db::UnitOfWork unidade(tr, {});
        CopiaPrecos(tr, origem, destino, percentual, shared::logUser(), RetornaPrazoAtualizaPreco(), agora);
        GravaLogControle(50, shared::logUser(), destino, 0, QDateTime(), agora,
                         QStringLiteral("Copiados os produtos da tabela ") + RetornaDescricaoTabelaPreco(origem), QString(), 0,
                         &tr);
        unidade.commit();
    }
    platform::ui::messageBox(QStringLiteral("Preços copiados com sucesso"), platform::ui::Icon::Information);
}

std::vector<std::pair<int, QString>> OpcoesReajuste(ListaReajuste lista, int destino)
{
    static const char* const sql[] = {
        "select ID_TABELA_PRECO, DS_TABELA_PRECO from TAB_TABELA_PRECO order by DS_TABELA_PRECO",
        "select ID_PESSOA, NM_PESSOA from CAD_PESSOA where CT_FABRICA = 'S' order by NM_PESSOA",
        "select ID_TP_PRODUTO, NM_TP_PRODUTO from TAB_TIPO_PRODUTO order by NM_TP_PRODUTO",
        "select ID_GR_PRODUTO, NM_GR_PRODUTO from TAB_GRUPO_PRODUTO order by NM_GR_PRODUTO",
        "select ID_ATIVIDADE, NM_ATIVIDADE from TAB_ATIVIDADE order by NM_ATIVIDADE",
        "select ID_TABELA_PRECO, DS_TABELA_PRECO from TAB_TABELA_PRECO where ID_TABELA_PRECO <> :destino"
        " order by DS_TABELA_PRECO",
    };
    std::vector<std::pair<int, QString>> r;
    Params p;
    if (lista == ListaReajuste::TabelasOrigem)
        p.emplace_back(QStringLiteral("destino"), destino);
    for (platform::db::Rows q = platform::db::open(shared::mainConnection().IBTransaction,
                                                   QString::fromLatin1(sql[int(lista)]), p);
         !q.eof(); q.next())
        r.emplace_back(q[0].asInteger(), q[1].asString().trimmed());
    return r;
}

}  // namespace products
