#include "stock/UnAtualizaEstoqueProdutos.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"

#include <QDate>
#include <QList>

namespace stock {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

platform::db::Database& banco() { return shared::mainConnection().IBDezeridi; }

// The lookups' conditions on cad_produto (alias cp), " where 0 = 0 ..." with
// their values bound; `selecionados` adds the user's selection.
QString condicoes(const SelecaoAtualizaEstoque& s, int usuarioSelecao, Params& p)
{
    QString w = QStringLiteral(" where 0 = 0");
    const auto igual = [&](int v, const char* coluna, const char* nome) {
        if (v == 0)
            return;
        w += QStringLiteral(" and cp.%1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.push_back({QLatin1String(nome), v});
    };
    igual(s.produto, "ID_PRODUTO", "produto");
    igual(s.fabricante, "ID_FABRICA", "fabricante");
    igual(s.tipoProduto, "ID_TP_PRODUTO", "tipo");
    igual(s.grupoProduto, "ID_GR_PRODUTO", "grupo");
    igual(s.atividade, "ID_ATIVIDADE", "atividade");
    if (usuarioSelecao != 0) {
        w += QStringLiteral(" and exists (select 1 from TMP_PRODUTO_SELECIONADO_USUARIO su"
                            " where su.ID_USUARIO = :usuario and su.ID_PRODUTO = cp.ID_PRODUTO)");
        p.push_back({QStringLiteral("usuario"), usuarioSelecao});
    }
    return w;
}

// The open orders' quantities of each product: movement type 3 (entries)
// and 4 (exits), as ATUALIZA_ESTOQUE adds them up.
const QString kPendentes = QStringLiteral(
    "(select i.ID_PRODUTO, sum(iif(n.ID_TP_MOV_ESTOQUE = 3, i.QT_PRODUTO, 0)) as ENTRADAS,"
    " sum(iif(n.ID_TP_MOV_ESTOQUE = 4, i.QT_PRODUTO, 0)) as SAIDAS"
    " from MOV_NF_COMERCIO_ITEM i join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO"
    " where n.ID_TP_MOV_ESTOQUE in (3, 4) group by i.ID_PRODUTO)");
// The stock of the product's latest daily rows, all companies.
const QString kEstoqueDiario = QStringLiteral(
    "coalesce((select sum(r.QT_ESTOQUE_ATUAL) from RPE_SEM_EMPRESA_DATA(cp.ID_PRODUTO, 4) r), 0)");
// The summary (with the marks not yet folded into it) and the open orders.
const QString kJuncoes = QStringLiteral(" left join VW_PRODUTO_ESTOQUE e on e.ID_PRODUTO = cp.ID_PRODUTO"
                                        " left join %1 pp on pp.ID_PRODUTO = cp.ID_PRODUTO")
                             .arg(kPendentes);
const QString kDivergeEstoque = QStringLiteral(" and coalesce(e.QT_ESTOQUE_ATUAL, 0) <> ") + kEstoqueDiario;
const QString kDivergeSaidas = QStringLiteral(" and coalesce(e.QT_SAIDA_PEND, 0) <> coalesce(pp.SAIDAS, 0)");
const QString kDivergeEntradas = QStringLiteral(" and coalesce(e.QT_ENTRADA_PEND, 0) <> coalesce(pp.ENTRADAS, 0)");

void fase(const AcompanhaAtualizaEstoque& a, const char* texto)
{
    if (a.fase)
        a.fase(QString::fromUtf8(texto));
}

void recalcula() { RecalculaEstoqueCustoMedio(0, shared::hoje()); }

// The summary row of every product under the conditions, one unit of work
// per product.
void executaAtualizaEstoque(const SelecaoAtualizaEstoque& s, int usuarioSelecao, const AcompanhaAtualizaEstoque& a)
{
    QList<int> ids;
    {
        Transaction tr(&banco(), Transaction::EndAction::Rollback);
        Params p;
        const QString w = condicoes(s, usuarioSelecao, p);
        for (Rows r = platform::db::stream(tr, QStringLiteral("select cp.ID_PRODUTO from CAD_PRODUTO cp") + w
                                                   + QStringLiteral(" order by cp.ID_PRODUTO"),
                                           p);
             !r.eof(); r.next())
            ids << r[0].asInteger();
    }
    int feitos = 0;
    for (const int id : ids) {
        Transaction tr(&banco(), Transaction::EndAction::Rollback);
        try {
            platform::db::exec(tr, QStringLiteral("execute procedure ATUALIZA_ESTOQUE(:id)"), {{QStringLiteral("id"), id}});
            tr.commit();
        } catch (const platform::db::DatabaseError& e) {
            tr.rollback();
            platform::ui::refuse(QStringLiteral("Falha na Atualização\n\nProduto %1: %2\n"
                                                "Os %3 produtos anteriores foram atualizados; este e os seguintes, não.")
                                     .arg(id)
                                     .arg(e.message())
                                     .arg(feitos),
                                 platform::ui::Icon::Error);
        }
        ++feitos;
        if (a.passo)
            a.passo(feitos, int(ids.size()));
    }
}

// dt_atualizar of the products under the conditions goes back to 01.01.1900.
void marca(const SelecaoAtualizaEstoque& s, int usuarioSelecao)
{
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    Params p{{QStringLiteral("dia"), QDate(1900, 1, 1)}};
    const QString w = condicoes(s, usuarioSelecao, p);
    platform::db::exec(tr, QStringLiteral("update CAD_PRODUTO_ESTOQUE pe set pe.DT_ATUALIZAR = :dia where exists"
                                          " (select 1 from CAD_PRODUTO cp") + w
                               + QStringLiteral(" and cp.ID_PRODUTO = pe.ID_PRODUTO)"),
                       p);
    tr.commit();
}

}  // namespace

DivergenciasEstoque VerificaEstoques(const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a)
{
    recalcula();
    fase(a, "Verificando Estoque");
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    Params p;
    const QString base = QStringLiteral("select count(*) from CAD_PRODUTO cp") + kJuncoes + condicoes(s, 0, p);
    DivergenciasEstoque d;
    d.estoque = platform::db::scalarOr<int>(tr, base + kDivergeEstoque, p, 0);
    d.saidasPendentes = platform::db::scalarOr<int>(tr, base + kDivergeSaidas, p, 0);
    d.entradasPendentes = platform::db::scalarOr<int>(tr, base + kDivergeEntradas, p, 0);
    return d;
}

void AtualizacaoRapida(const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a)
{
    recalcula();
    fase(a, "Atualizando o estoque da tabela de produtos");
    executaAtualizaEstoque(s, 0, a);
}

void AtualizacaoCompleta(const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a)
{
    recalcula();
    fase(a, "Atualizando o cadastro de produtos");
    marca(s, 0);
    fase(a, "Atualizando o estoque da tabela de produtos");
    executaAtualizaEstoque(s, 0, a);
    fase(a, "Atualizando o resumo de movimento de estoque");
    recalcula();
}

int SelecionaProdutosDivergentes(int idUsuario, const AcompanhaAtualizaEstoque& a)
{
    recalcula();
    fase(a, "Verificando Estoque");
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    const Params u{{QStringLiteral("usuario"), idUsuario}};
    platform::db::exec(tr, QStringLiteral("delete from TMP_PRODUTO_SELECIONADO_USUARIO where ID_USUARIO = :usuario"), u);
    // A product without a summary row is not selected for its stock.
    const QString insere = QStringLiteral("insert into TMP_PRODUTO_SELECIONADO_USUARIO (ID_USUARIO, ID_PRODUTO)"
                                          " select distinct :usuario, cp.ID_PRODUTO from CAD_PRODUTO cp")
                           + kJuncoes + QStringLiteral(" where 0 = 0");
    const QString naoSelecionado = QStringLiteral(" and not exists (select 1 from TMP_PRODUTO_SELECIONADO_USUARIO su"
                                                  " where su.ID_USUARIO = :usuario and su.ID_PRODUTO = cp.ID_PRODUTO)");
    platform::db::exec(tr, insere + QStringLiteral(" and e.ID_PRODUTO is not null and e.QT_ESTOQUE_ATUAL <> ") + kEstoqueDiario,
                       u);
    platform::db::exec(tr, insere + kDivergeEntradas + naoSelecionado, u);
    platform::db::exec(tr, insere + kDivergeSaidas + naoSelecionado, u);
    tr.commit();
    return ContaProdutosSelecionados(idUsuario);
}

bool AtualizaProdutosSelecionados(int idUsuario, const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a)
{
    recalcula();
    if (ContaProdutosSelecionados(idUsuario) == 0)
        return false;
    fase(a, "Atualizando o cadastro de produtos");
    marca(SelecaoAtualizaEstoque{}, idUsuario);
    fase(a, "Atualizando o estoque da tabela de produtos");
    executaAtualizaEstoque(s, idUsuario, a);
    fase(a, "Atualizando o resumo de movimento de estoque");
    recalcula();
    return true;
}

int ContaProdutosSelecionados(int idUsuario)
{
    Transaction tr(&banco(), Transaction::EndAction::Rollback);
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from TMP_PRODUTO_SELECIONADO_USUARIO where ID_USUARIO = :usuario"),
        {{QStringLiteral("usuario"), idUsuario}}, 0);
}

}  // namespace stock
