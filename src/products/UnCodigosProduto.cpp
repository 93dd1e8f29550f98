/*
 * Builds the statements and lists for a product's codes, works out new codes, fills an empty code
 * table from the products and deletes single codes. A new code comes from GeraCodigoProduto: with
 * a prefix, the highest matching code is read and stepped by ProximoCodigoPrefixo; without one,
 * the sequence is drawn until a free value turns up. Generation, fill and delete share the
 * transaction of the main connection, and the fill and the delete commit it, while the list and
 * the owner lookup use the transaction they are handed. Category 'I' is the internal code and 'N'
 * the code for invoices.
 */
#include "products/UnCodigosProduto.h"

#include "shared/UnTexto.h"

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "products/UnPesquisaProduto.h"
#include "shared/MainConnection.h"

using platform::db::exec;
using platform::db::Rows;
using platform::ui::Icon;

namespace products {

QString SqlListaCodigosProduto()
{
    return QStringLiteral(
        "select cpc.*, pe.nm_pesquisa,\n"
        "(case\n"
        "    when cpc.ct_categoria = 'I' then 'Código Interno'\n"
        "    when cpc.ct_categoria = 'N' then 'Código para NF'\n"
        "    else 'Outros Códigos'\n"
        "end) as ds_categoria\n"
        "from cad_produto_codigo cpc\n"
        "left join cad_pessoa pe on (pe.id_pessoa = cpc.id_proprietario)\n"
        "where cpc.id_produto = :idProduto\n"
        "order by cpc.ct_categoria, cpc.cd_produto");
}

std::vector<CodigoListado> CodigosListadosProduto(platform::db::Transaction& tr, int idProduto)
{
    std::vector<CodigoListado> lista;
    for (Rows r = platform::db::stream(tr, SqlListaCodigosProduto(), {{"idProduto", idProduto}}); !r.eof(); r.next())
        lista.push_back({r["ID_PRODUTO_CODIGO"].asInteger(), r["DS_CATEGORIA"].asString().trimmed(), r["CD_PRODUTO"].asString(),
                         r["NM_PESQUISA"].asString()});
    return lista;
}

QString SqlCodigosDoProduto(int idProduto)
{
    return QStringLiteral("select * from cad_produto_codigo cpc where cpc.id_produto = ") + QString::number(idProduto)
           + QStringLiteral(" order by cpc.ct_categoria, cpc.cd_produto");
}

QString NomeProprietarioCodigo(platform::db::Transaction& tr, int idProprietario)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :dono"),
                                           {{"dono", idProprietario}}, QString());
}

QString ProximoCodigoPrefixo(const QString& codigo)
{
    QString r = codigo;
    // Walks from the last character to the first and stops at the first one that can rise. "AB-19"
    // becomes "AB-20", and "AZ9" becomes "BA0" after two carries; "99" carries out of the front
    // and gives an empty code.
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        const QChar c = r[i];
        // 8 and Y are the upper limits because 9 and Z have no successor in their range and must
        // carry. Small letters match neither test, so codes are expected in capitals.
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('8')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Y'))) {
            r[i] = QChar(c.unicode() + 1);
            return r;
        }
        if (c == QLatin1Char('9') || c == QLatin1Char('Z')) {
            // A carry out of the first character leaves no code.
            if (i == 0)
                return QString();
            r[i] = c == QLatin1Char('9') ? QLatin1Char('0') : QLatin1Char('A');
            continue;
        }
        // Separators and other characters stay; the stepping goes on before them.
    }
    return r;
}

QString MaiorCodigoComPrefixo(OrigemCodigo origem, const QString& prefixo)
{
    const QString tabela = origem == OrigemCodigo::TabelaCodigos ? QStringLiteral("cad_produto_codigo") : QStringLiteral("cad_produto");
    // EscapaLike guards the prefix's own wildcards before the one real "%" is added, and the
    // statement names the escape character. max over no rows is null, which ends as an empty
    // string here.
    return platform::db::scalarOr<QString>(
               shared::mainConnection().IBTransaction,
               QStringLiteral("select max(cd_produto) as codigo from %1 where cd_produto like :prefixo escape '\\'").arg(tabela),
               {{"prefixo", EscapaLike(prefixo.toUpper()) + QLatin1Char('%')}}, QString())
        .trimmed();
}

QString ProximoCodigoSequencia()
{
    auto& tr = shared::mainConnection().IBTransaction;
    for (;;) {
        const QString codigo =
            platform::db::scalarOr<QString>(tr, QStringLiteral("execute procedure SP_GEN_CAD_PRODUTO_CD_PRODUTO"), {}, QString());
        if (!platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where cd_produto = :codigo"),
                                  {{"codigo", codigo}}))
            return codigo;
    }
}

QString GeraCodigoProduto(OrigemCodigo origem, const QString& prefixo)
{
    const QString p = prefixo.trimmed().toUpper();
    if (p.isEmpty())
        return ProximoCodigoSequencia();
    // With no code under the prefix yet, MaiorCodigoComPrefixo gives an empty string, the stepping
    // has nothing to walk over, and the caller receives an empty code instead of a first number.
    return ProximoCodigoPrefixo(MaiorCodigoComPrefixo(origem, p));
}

bool TabelaCodigosVazia()
{
    return !platform::db::exists(shared::mainConnection().IBTransaction, QStringLiteral("select first 1 1 from cad_produto_codigo"));
}

int PreencheTabelaCodigos(const ProgressoPreenchimento& progresso)
{
    if (!TabelaCodigosVazia())
        return 0;
    auto& tr = shared::mainConnection().IBTransaction;
    int gravadas = 0;
    // One phase: column 0 of the reading is the product and column 1 the code, so both statements
    // must keep that order. The phase commits by itself; once the first has written rows, a later
    // call finds the table filled and returns 0.
    auto fase = [&](const QString& status, const QString& leitura, const char* categoria, bool pulaExistentes) {
        if (progresso.fase)
            progresso.fase(status);
        Rows linhas = platform::db::open(tr, leitura);
        // Everything is fetched up front so that the count handed to passo as the maximum covers
        // the whole reading.
        linhas.query().fetchAll();
        const int maximo = linhas.query().recordCount();
        if (progresso.passo)
            progresso.passo(0, maximo);
        platform::db::Savepoint ponto(tr);
        int posicao = 0;
        for (linhas.query().first(); !linhas.eof(); linhas.next()) {
            const QString codigo = linhas[1].asString();
            // Blank codes write no row but still move the position, so the progress reaches the
            // maximum.
            bool grava = !codigo.trimmed().isEmpty();
            if (grava && pulaExistentes)
                grava = !platform::db::exists(tr, QStringLiteral("select 1 from cad_produto_codigo where cd_produto = :codigo "
                                                                 "and id_proprietario is null"),
                                              {{"codigo", codigo}});
            if (grava) {
                exec(tr, QStringLiteral("insert into cad_produto_codigo (id_produto_codigo, id_produto, cd_produto, id_proprietario, "
                                        "ct_categoria) values (gen_id(GEN_CAD_PRODUTO_CODIGO_ID, 1), :produto, :codigo, null, :categoria)"),
                     {{"produto", linhas[0].asInteger()}, {"codigo", codigo}, {"categoria", QString::fromLatin1(categoria)}});
                ++gravadas;
            }
            if (progresso.passo)
                progresso.passo(++posicao, maximo);
        }
        ponto.release();
        tr.commitWork();
    };
    fase(QStringLiteral("Executando processamento 1/2"),
         QStringLiteral("select max(id_produto) as id_produto, upper(cd_produto) as cd_produto from cad_produto group by cd_produto"),
         "I", false);
    // Grouping by manufacturer too can bring the same code more than once. The existence check
    // runs in the same transaction as the inserts, so it also sees the rows of this phase and
    // skips the repeats. Rows with a null cd_produto_fab drop out of the "<>" comparison.
    fase(QStringLiteral("Executando processamento 2/2"),
         QStringLiteral("select max(id_produto) as id_produto, upper(cd_produto_fab) as cd_produto_fab, id_fabrica from cad_produto "
                        "where cd_produto_fab <> cd_produto group by cd_produto_fab, id_fabrica"),
         "N", true);
    if (progresso.fase)
        progresso.fase(QStringLiteral("Processamento Concluído"));
    return gravadas;
}

bool ExcluiCodigoProduto(int idProdutoCodigo)
{
    if (platform::ui::messageBox(QStringLiteral("Excluir este registro?"), Icon::Information, platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return false;
    auto& tr = shared::mainConnection().IBTransaction;
    const Rows linha = platform::db::firstRow(tr, QStringLiteral("select id_produto, ct_categoria from cad_produto_codigo "
                                                                 "where id_produto_codigo = :chave"),
                                              {{"chave", idProdutoCodigo}});
    if (linha.eof())
        return false;
    const int produto = linha[0].asInteger();
    const QString categoria = linha[1].asString();
    if (categoria == QLatin1String("I")) {
        platform::ui::messageBox(QStringLiteral("Este é o Código Interno do Produto e não pode ser excluído"), Icon::Warning);
        return false;
    }
    if (idProdutoCodigo <= 0)
        return false;
    {
        platform::db::Savepoint ponto(tr);
        // An equal cd_produto_fab and cd_produto is how a product without a separate code for
        // invoices looks, which is also why the fill leaves such products out of its second phase.
        if (categoria == QLatin1String("N"))
            exec(tr, QStringLiteral("update cad_produto set cd_produto_fab = cd_produto where id_produto = :produto"), {{"produto", produto}});
        exec(tr, QStringLiteral("delete from cad_produto_codigo where id_produto_codigo = :chave"), {{"chave", idProdutoCodigo}});
        ponto.release();
    }
    tr.commitWork();
    return true;
}

}  // namespace products
