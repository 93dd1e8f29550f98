#include "stock/UnExcluirListaProdutos.h"

#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace stock {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The keys go into the statements as integers in lists of this size, so a
// long selection never reaches Firebird's limit of values in one IN list.
constexpr int kChavesPorListaExclusao = 500;

// Rows deleted for the products, table and product column, in this order:
// the operations' rows before the stock (their triggers mark the stock),
// the stock, the registers, the product itself.
struct ReferenciaExclusao {
    const char* tabela;
    const char* coluna;
};
constexpr ReferenciaExclusao kReferenciasExclusao[] = {
    {"CAD_KIT", "ID_PRODUTO"},
    {"MOV_NF_COMERCIO_SERIE", "ID_PRODUTO"},
    {"MOV_NF_COMERCIO_DESPESA", "ID_PRODUTO"},
    {"MOV_OCORRENCIA", "ID_PRODUTO"},
    {"MOV_EMBALAGEM", "ID_TP_EMBALAGEM"},
    {"MOV_C_TRANSPORTE", "ID_PRODUTO"},
    {"MOV_ARMAZENA_PRO", "ID_PRODUTO"},
    {"MOV_EST_ARMAZENA", "ID_PRODUTO"},
    {"MOV_PARTICIPA_NF", "ID_PRODUTO"},
    {"MOV_PESAGEM", "ID_PRODUTO"},
    {"MOV_NF_COMERCIO_ITEM", "ID_PRODUTO"},
    {"MOV_PRODUTO_ESTOQUE_MARCA", "ID_PRODUTO"},
    {"MOV_PRODUTO_ESTOQUE", "ID_PRODUTO"},
    {"CAD_PRODUTO_ESTOQUE_EMPRESA", "ID_PRODUTO"},
    {"CAD_PRODUTO_ESTOQUE", "ID_PRODUTO"},
    {"TMP_SALDO_MONTAGEM", "ID_PRODUTO"},
    {"MOV_ESTOQUE_FAB", "ID_PRODUTO"},
    {"MOV_DEMANDA_PREVISTA", "ID_PRODUTO"},
    {"MOV_DEMANDA_PRODUTO", "ID_PRODUTO"},
    {"TAB_PRODUTO_FORNECEDOR", "ID_PRODUTO"},
    {"TAB_PRECO_TABELA", "ID_PRODUTO"},
    {"TAB_FAIXA_PRECO", "ID_PRODUTO"},
    {"TAB_PRODUTO_INSUMO", "ID_PRODUTO"},
    {"TAB_PRODUTO_INSUMO", "ID_INSUMO"},
    {"TAB_PRODUTO_MAO_OBRA", "ID_PRODUTO"},
    {"TAB_PRODUTO_MATERIA_PRIMA", "ID_PRODUTO"},
    {"TAB_PRODUTO_MATERIA_PRIMA", "ID_MATERIA_PRIMA"},
    {"CAD_PRODUTO_CODIGO", "ID_PRODUTO"},
    {"CAD_PRODUTO_PRECO_QTD", "ID_PRODUTO"},
    {"CAD_PRODUTO_EPI", "ID_PRODUTO"},
    {"CAD_PRODUTO_SINAL_RISCO", "ID_PRODUTO"},
    {"CAD_PRODUTO_USUARIO", "ID_PRODUTO"},
    {"TMP_PRODUTO_SELECIONADO_USUARIO", "ID_PRODUTO"},
    {"TAB_PRODUTO_SELECIONADO", "ID_PRODUTO"},
    {"TMP_SINTEGRA_PRODUTO", "ID_PRODUTO"},
};

// Registers that point at a product: the pointer is cleared.
constexpr ReferenciaExclusao kPonteirosExclusao[] = {
    {"CAD_PRODUTO", "ID_PRODUTO_ENTRADA_ESTOQUE"},
    {"CAD_PRODUTO", "ID_PRODUTO_MONTAGEM"},
    {"TAB_PARAMETRO", "ID_PRODUTO_PRINCIPAL"},
    {"TAB_NAT_OPERACAO", "ID_SUGESTAO_PRODUTO"},
};

// The keys as lists of integers ("1,2,3"), each at most the list size.
QStringList listasChaves(const QList<int>& ids)
{
    QStringList listas;
    for (int i = 0; i < ids.size(); i += kChavesPorListaExclusao) {
        QStringList parte;
        for (int j = i; j < ids.size() && j < i + kChavesPorListaExclusao; ++j)
            parte << QString::number(ids[j]);
        listas << parte.join(QLatin1Char(','));
    }
    return listas;
}

QString texto(const char* s) { return QString::fromLatin1(s); }

}  // namespace

QList<OpcaoFiltroProduto> OpcoesFiltroProduto(ListaFiltroProduto lista, Transaction& tr)
{
    QString sql;
    switch (lista) {
    case ListaFiltroProduto::Fabricantes:
        sql = QStringLiteral("select ID_PESSOA, NM_PESSOA from CAD_PESSOA where CT_FABRICA = 'S' order by NM_PESSOA");
        break;
    case ListaFiltroProduto::Tipos:
        sql = QStringLiteral("select ID_TP_PRODUTO, NM_TP_PRODUTO from TAB_TIPO_PRODUTO order by NM_TP_PRODUTO");
        break;
    case ListaFiltroProduto::Grupos:
        sql = QStringLiteral("select ID_GR_PRODUTO, NM_GR_PRODUTO from TAB_GRUPO_PRODUTO order by NM_GR_PRODUTO");
        break;
    case ListaFiltroProduto::Atividades:
        sql = QStringLiteral("select ID_ATIVIDADE, NM_ATIVIDADE from TAB_ATIVIDADE order by NM_ATIVIDADE");
        break;
    }
    QList<OpcaoFiltroProduto> out;
    for (Rows r = platform::db::stream(tr, sql); !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

QString PadraoPalavraChave(const QString& palavra)
{
    QString s = QStringLiteral("%");
    for (const QChar c : palavra.toLower()) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            s += QLatin1Char('\\');
        s += c;
    }
    return s + QLatin1Char('%');
}

QList<ProdutoListaExclusao> PesquisaListaProdutos(const FiltroListaProdutos& f, Transaction& tr)
{
    QStringList condicoes;
    Params p;
    const auto igual = [&](int valor, const char* coluna, const char* nome) {
        if (valor == 0)
            return;
        condicoes << QStringLiteral("%1 = :%2").arg(texto(coluna), texto(nome));
        p.push_back({texto(nome), valor});
    };
    igual(f.fabricante, "ID_FABRICA", "fabrica");
    igual(f.tipo, "ID_TP_PRODUTO", "tipo");
    igual(f.grupo, "ID_GR_PRODUTO", "grupo");
    igual(f.atividade, "ID_ATIVIDADE", "atividade");
    if (!f.palavraChave.trimmed().isEmpty()) {
        condicoes << QStringLiteral("((lower(NM_PRODUTO) like :palavra escape '\\')"
                                    " or (lower(DS_PRODUTO_NF) like :palavra escape '\\'))");
        p.push_back({QStringLiteral("palavra"), PadraoPalavraChave(f.palavraChave.trimmed())});
    }
    QString sql = QStringLiteral("select ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB from CAD_PRODUTO");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    switch (f.ordem) {
    case FiltroListaProdutos::Nome: sql += QStringLiteral(" order by NM_PRODUTO, ID_PRODUTO"); break;
    case FiltroListaProdutos::CodigoInterno: sql += QStringLiteral(" order by CD_PRODUTO, ID_PRODUTO"); break;
    case FiltroListaProdutos::CodigoFabricante: sql += QStringLiteral(" order by CD_PRODUTO_FAB, ID_PRODUTO"); break;
    }
    QList<ProdutoListaExclusao> out;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asString().trimmed()});
    return out;
}

QStringList ProdutosEmDocumentosEmitidos(const QList<int>& ids, Transaction& tr)
{
    QStringList nomes;
    for (const QString& lista : listasChaves(ids)) {
        // Through the items' product index: rows in proportion to the
        // products' own items.
        for (Rows r = platform::db::stream(
                 tr, QStringLiteral("select p.NM_PRODUTO, p.ID_PRODUTO from CAD_PRODUTO p where p.ID_PRODUTO in (%1)"
                                    " and exists (select 1 from MOV_NF_COMERCIO_ITEM i"
                                    " join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO"
                                    " where i.ID_PRODUTO = p.ID_PRODUTO and (n.ID_ST_NF in (3, 5)"
                                    " or exists (select 1 from MOV_NFE e where e.ID_NF_COMERCIO = n.ID_NF_COMERCIO"
                                    " and coalesce(trim(e.NO_PROTOCOLO_NFE), '') <> '')))"
                                    " order by p.NM_PRODUTO, p.ID_PRODUTO")
                         .arg(lista));
             !r.eof(); r.next())
            nomes << r[0].asString().trimmed();
    }
    return nomes;
}

QList<ColunaProduto> ColunasProdutoExclusao()
{
    QList<ColunaProduto> colunas;
    for (const ReferenciaExclusao& r : kPonteirosExclusao)
        colunas.append({texto(r.tabela), texto(r.coluna)});
    for (const ReferenciaExclusao& r : kReferenciasExclusao)
        colunas.append({texto(r.tabela), texto(r.coluna)});
    colunas.append({QStringLiteral("CAD_PRODUTO"), QStringLiteral("ID_PRODUTO")});
    return colunas;
}

int PassosExcluiListaProdutos()
{
    return int(std::size(kReferenciasExclusao)) + int(std::size(kPonteirosExclusao)) + 1;
}

int ExcluiListaProdutos(const QList<int>& ids, platform::db::Database& database, const std::function<void(int)>& passo)
{
    if (ids.isEmpty())
        platform::ui::refuse(QStringLiteral("Selecione os Produtos para serem Deletados"), platform::ui::Icon::Information,
                             QStringLiteral("Aviso do sistema"));
    const QStringList listas = listasChaves(ids);
    int feitos = 0;
    const auto avanca = [&passo, &feitos] {
        if (passo)
            passo(++feitos);
    };
    Transaction tr(&database, Transaction::EndAction::Rollback);
    try {
        const QStringList emitidos = ProdutosEmDocumentosEmitidos(ids, tr);
        if (!emitidos.isEmpty()) {
            QStringList mostrados = emitidos.mid(0, 20);
            if (emitidos.size() > 20)
                mostrados << QStringLiteral("... e mais %1").arg(emitidos.size() - 20);
            platform::ui::refuse(QStringLiteral("Os Produtos abaixo constam de documentos impressos ou autorizados"
                                                " e não podem ser excluídos. Desmarque-os e processe novamente:\n\n")
                                 + mostrados.join(QLatin1Char('\n')));
        }
        for (const ReferenciaExclusao& r : kPonteirosExclusao) {
            for (const QString& lista : listas)
                platform::db::exec(tr, QStringLiteral("update %1 set %2 = null where %2 in (%3)")
                                           .arg(texto(r.tabela), texto(r.coluna), lista));
            avanca();
        }
        for (const ReferenciaExclusao& r : kReferenciasExclusao) {
            for (const QString& lista : listas)
                platform::db::exec(tr, QStringLiteral("delete from %1 where %2 in (%3)").arg(texto(r.tabela), texto(r.coluna), lista));
            avanca();
        }
        int excluidos = 0;
        for (const QString& lista : listas)
            excluidos += platform::db::exec(tr, QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO in (%1)").arg(lista));
        avanca();
        tr.commit();
        return excluidos;
    } catch (const platform::db::DatabaseError& e) {
        // Nothing of the deletion stays: the unit of work is undone and
        // the database's own words are shown.
        tr.rollback();
        platform::ui::refuse(QStringLiteral("Erro ao Deletar Produtos Com a Menssagem:\n") + QString::fromUtf8(e.what()));
    } catch (...) {
        tr.rollback();
        throw;
    }
}

QList<OpcaoFiltroProduto> OpcoesFiltroProduto(ListaFiltroProduto lista)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return OpcoesFiltroProduto(lista, tr);
}

QList<ProdutoListaExclusao> PesquisaListaProdutos(const FiltroListaProdutos& filtro)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return PesquisaListaProdutos(filtro, tr);
}

int ExcluiListaProdutos(const QList<int>& ids, const std::function<void(int)>& passo)
{
    return ExcluiListaProdutos(ids, shared::mainConnection().IBDezeridi, passo);
}

}  // namespace stock
