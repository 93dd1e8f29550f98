/*
 * Turns a stock count into adjustment documents. Products are picked by filter, the lines whose
 * count differs from the stock are kept one per product in the list, and the positive and negative
 * differences are then written as two separate documents with their items. The reading functions
 * each open their own transaction, ended by rollback since they change nothing, while the whole
 * generation shares a single transaction. The ids of the new documents come back to the caller and
 * can be joined into one request text.
 */
#include "stock/UnContagemEstoque.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

#include <QDateTime>

namespace stock {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

QList<ProdutoContagem> ProdutosContagem(const SelecaoContagem& s)
{
    // The always-true condition lets every filter below be appended with "and", whichever of them
    // comes first.
    QString sql = QStringLiteral("select ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, VL_CUSTO,"
                                 " DS_PRODUTO_NF from CAD_PRODUTO where 0 = 0");
    Params p;
    // A value of 0 means no filter on that column. The column name also serves as the parameter
    // name: 7 for ID_FABRICA adds "and ID_FABRICA = :ID_FABRICA" and binds 7.
    const auto igual = [&](int v, const char* coluna) {
        if (v == 0)
            return;
        sql += QStringLiteral(" and %1 = :%1").arg(QLatin1String(coluna));
        p.push_back({QLatin1String(coluna), v});
    };
    igual(s.fabricante, "ID_FABRICA");
    igual(s.tipoProduto, "ID_TP_PRODUTO");
    igual(s.grupoProduto, "ID_GR_PRODUTO");
    igual(s.atividade, "ID_ATIVIDADE");
    // The product id breaks ties, so products with equal names or codes keep a fixed order between
    // runs.
    sql += s.ordem == OrdemContagem::Nome ? QStringLiteral(" order by NM_PRODUTO, ID_PRODUTO")
                                          : QStringLiteral(" order by CD_PRODUTO, ID_PRODUTO");
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<ProdutoContagem> out;
    // Columns 6 and 5 are read in swapped order because the struct takes the invoice description
    // before the cost; changing the select list means changing these indexes too.
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asString().trimmed(),
                    r[4].asString().trimmed(), r[6].asString().trimmed(), r[5].asDecimal()});
    return out;
}

// Any earlier line of the product is dropped first, so a recount replaces it and moves to the end.
// Returns true when count and stock agree and nothing is kept: stock 10 counted as 8 adds a line
// and gives false; counting 10 afterwards removes it and gives true.
bool ListaContagem::registra(const DiferencaContagem& d)
{
    linhas_.removeIf([&](const DiferencaContagem& l) { return l.idProduto == d.idProduto; });
    if (d.contagem == d.estoque)
        return true;
    linhas_.append(d);
    return false;
}

// Registers a count of zero for each given product whose stock is not zero, negative stock
// included. A product with zero stock is passed over, so a line it already had stays in the list.
void ListaContagem::zera(const QList<ProdutoContagem>& produtos, const std::function<Decimal(int)>& estoque,
                         const std::function<void(int)>& passo)
{
    int feitos = 0;
    for (const ProdutoContagem& p : produtos) {
        const Decimal q = estoque(p.id);
        if (q != Decimal())
            registra({p.id, p.codigo, p.nome, q, Decimal(), Decimal::fromInt64(1)});
        // Progress counts from 1 and includes the products passed over, so it ends at the size of
        // the list; the callback may be empty.
        if (passo)
            passo(++feitos);
    }
}

// Uses the same strict test that selects items for the entry document, so true means that document
// would have at least one.
bool ListaContagem::temPositivas() const
{
    for (const DiferencaContagem& l : linhas_)
        if (l.diferenca() > Decimal())
            return true;
    return false;
}

bool ListaContagem::temNegativas() const
{
    for (const DiferencaContagem& l : linhas_)
        if (l.diferenca() < Decimal())
            return true;
    return false;
}

QList<NaturezaAcerto> NaturezasAcerto(int tipoMovimento)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<NaturezaAcerto> out;
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO"
                                                      " from TAB_NAT_OPERACAO where ID_TP_MOV_ESTOQUE = :tipo"
                                                      " order by NM_NATUREZA_INTERNO"),
                                       {{QStringLiteral("tipo"), tipoMovimento}});
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed(), r[2].asString().trimmed()});
    return out;
}

namespace {

// Writes only the header, on the caller's transaction and without committing, and returns the new
// id for the items to refer to.
int documento(Transaction& tr, int empresa, const QDate& data, int natureza)
{
    const Rows tipo = platform::db::open(
        tr, QStringLiteral("select ID_TP_MOV_ESTOQUE, DS_SERIE_NF from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = :id"),
        {{QStringLiteral("id"), natureza}});
    // The id is drawn before the insert because the log and the items need it too. Generators
    // stand outside transaction control, so a rolled-back run leaves a gap in the numbering.
    const int id = platform::db::scalarOr<int>(tr, QStringLiteral("select gen_id(GEN_MOV_NF_COMERCIO_ID, 1) from rdb$database"),
                                               {}, 0);
    const QString serie = tipo.eof() ? QString() : tipo[1].asString();
    // The company is bound once but fills both the company and the recipient columns, and the one
    // date serves as issue and as entry/exit date. An unknown nature gives a null movement type
    // and an empty series.
    platform::db::exec(
        tr,
        QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                       " DT_EMISSAO, DT_SAIDA_ENTRADA, ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, ID_TP_PAGTO,"
                       " CT_GARANTIA, CT_MOSTRAR_FOTO, CT_ESPECIFICACOES_TECNICAS, CT_INTERNET, CT_CALCULAR_PESO,"
                       " ST_DEVOLVIDO, CT_MOSTRAR_COMISSAO, CT_CUSTO_MARGEM, CT_FRETE, ST_OMITIR_VL_PRODUTO,"
                       " ST_OMITIR_VL_SERVICO, ST_AGENDAMENTO, ST_EMERGENCIA, ST_INDICACAO, ST_VERIFICACAO)"
                       " values (:id, :empresa, :empresa, 1, :data, :data, :natureza, :tipo, :serie, 0,"
                       " 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N')"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("empresa"), empresa},
         {QStringLiteral("data"), data},
         {QStringLiteral("natureza"), natureza},
         {QStringLiteral("tipo"), tipo.eof() ? QVariant(QMetaType(QMetaType::Int)) : tipo[0].value()},
         {QStringLiteral("serie"), serie}});
    GravaLogEvento(1, shared::logUser(), id, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                   QStringLiteral("Documento: ") + serie.trimmed() + QStringLiteral(" -  - Emissão: ")
                       + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - Valor: 0,00"),
                   QString(), &tr);
    return id;
}

// Expects a quantity already made positive by the caller.
void item(Transaction& tr, int documento, const DiferencaContagem& l, Decimal quantidade)
{
    const Decimal total = shared::productHalfEven(quantidade, l.custo);
    // Selecting from the product row supplies the origin of the goods; if the product no longer
    // exists, no item is inserted and no error is raised. The name comes from the count line
    // instead.
    platform::db::exec(
        tr,
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, QT_PRODUTO,"
                       " VL_UNITARIO, VL_TOTAL, VL_CUSTO_REAL, ID_ORIGEM_MERC, NM_PRODUTO, ID_TRIBUT_ICMS, PO_COMISSAO,"
                       " CT_REVENDEDOR, ST_FRETE_INCLUSO)"
                       " select gen_id(GEN_MOV_NF_COMERCIO_ITEM_ID, 1), :doc, cp.ID_PRODUTO, :qt, :unit, :total, :total,"
                       " cp.ID_ORIGEM_MERC, :nome, 40, 0, 'C', 'N' from CAD_PRODUTO cp where cp.ID_PRODUTO = :produto"),
        {{QStringLiteral("doc"), documento},
         {QStringLiteral("qt"), platform::db::dec(quantidade)},
         {QStringLiteral("unit"), platform::db::dec(l.custo)},
         {QStringLiteral("total"), platform::db::dec(total)},
         {QStringLiteral("nome"), l.nome},
         {QStringLiteral("produto"), l.idProduto}});
}

}  // namespace

// A nature of 0 skips its document. Otherwise the header is written even when no line has a
// difference of that sign. The entry document's id, if there is one, precedes the exit one.
QList<int> GeraAcertosEstoque(int empresa, const QDate& data, const QList<DiferencaContagem>& linhas, int naturezaEntrada,
                              int naturezaSaida)
{
    QList<int> ids;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    try {
        if (naturezaEntrada != 0) {
            const int id = documento(tr, empresa, data, naturezaEntrada);
            for (const DiferencaContagem& l : linhas)
                if (l.diferenca() > Decimal())
                    item(tr, id, l, l.diferenca());
            ids << id;
        }
        if (naturezaSaida != 0) {
            const int id = documento(tr, empresa, data, naturezaSaida);
            // Exit quantities are stored without sign: a difference of -3 becomes an item of 3.
            for (const DiferencaContagem& l : linhas)
                if (l.diferenca() < Decimal())
                    item(tr, id, l, -l.diferenca());
            ids << id;
        }
        tr.commit();
    } catch (...) {
        // Both documents are kept or neither is; the error still reaches the caller, who then gets
        // no ids.
        tr.rollback();
        throw;
    }
    return ids;
}

// Gives 0 both when the parameters table is empty and when its company is null.
int EmpresaParametro()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 coalesce(ID_EMPRESA, 0) from TAB_PARAMETRO"), {}, 0);
}

// Ids 12 and 15 give "id_nf_comercio,12;15"; an empty list leaves just the key and its comma.
QString PedidoOperacoes(const QList<int>& ids)
{
    QStringList s;
    for (const int id : ids)
        s << QString::number(id);
    return QStringLiteral("id_nf_comercio,") + s.join(QLatin1Char(';'));
}

}  // namespace stock
