#include "products/UnCodigosProduto.h"

#include "shared/UnTexto.h"

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "products/UnPesquisaProduto.h"
#include "shared/MainConnection.h"

using platform::db::Query;
using platform::ui::Icon;

namespace products {

namespace {

Query consultaCodigos()
{
    return Query(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
}

}  // namespace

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

QString ProximoCodigoPrefixo(const QString& codigo)
{
    QString r = codigo;
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        const QChar c = r[i];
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
    Query q = consultaCodigos();
    q.setSql(QStringLiteral("select max(cd_produto) as codigo from %1 where cd_produto like :prefixo escape '\\'").arg(tabela));
    q.setParam(QStringLiteral("prefixo"), EscapaLike(prefixo.toUpper()) + QLatin1Char('%'));
    q.open();
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

QString ProximoCodigoSequencia()
{
    auto& c = shared::mainConnection();
    platform::db::StoredProc sp(&c.IBDezeridi, &c.IBTransaction);
    sp.setProcedureName(QStringLiteral("SP_GEN_CAD_PRODUTO_CD_PRODUTO"));
    Query uso = consultaCodigos();
    uso.setSql(QStringLiteral("select count(*) as qtde from cad_produto where cd_produto = :codigo"));
    for (;;) {
        sp.execProc();
        const QString codigo = sp.output(QStringLiteral("ID")).asString();
        uso.close();
        uso.setParam(QStringLiteral("codigo"), codigo);
        uso.open();
        if (uso.field(0).asInteger() == 0)
            return codigo;
    }
}

QString GeraCodigoProduto(OrigemCodigo origem, const QString& prefixo)
{
    const QString p = prefixo.trimmed().toUpper();
    if (p.isEmpty())
        return ProximoCodigoSequencia();
    return ProximoCodigoPrefixo(MaiorCodigoComPrefixo(origem, p));
}

bool TabelaCodigosVazia()
{
    Query q = consultaCodigos();
    q.setSql(QStringLiteral("select count(*) as qtde from cad_produto_codigo"));
    q.open();
    return q.field(0).asInteger() == 0;
}

int PreencheTabelaCodigos(const ProgressoPreenchimento& progresso)
{
    if (!TabelaCodigosVazia())
        return 0;
    auto& tr = shared::mainConnection().IBTransaction;
    int gravadas = 0;
    auto fase = [&](const QString& status, const QString& leitura, const char* categoria, bool pulaExistentes) {
        if (progresso.fase)
            progresso.fase(status);
        Query linhas = consultaCodigos();
        linhas.setSql(leitura);
        linhas.open();
        linhas.fetchAll();
        const int maximo = linhas.recordCount();
        if (progresso.passo)
            progresso.passo(0, maximo);
        Query existe = consultaCodigos();
        existe.setSql(
            QStringLiteral("select count(*) as qtde from cad_produto_codigo where cd_produto = :codigo and id_proprietario is null"));
        Query grava = consultaCodigos();
        grava.setSql(QStringLiteral("insert into cad_produto_codigo (id_produto_codigo, id_produto, cd_produto, id_proprietario, ct_categoria) "
                                    "values (gen_id(GEN_CAD_PRODUTO_CODIGO_ID, 1), :produto, :codigo, null, :categoria)"));
        platform::db::Savepoint ponto(tr);
        int posicao = 0;
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            const QString codigo = linhas.field(1).asString();
            bool grava_ = !codigo.trimmed().isEmpty();
            if (grava_ && pulaExistentes) {
                existe.close();
                existe.setParam(QStringLiteral("codigo"), codigo);
                existe.open();
                grava_ = existe.field(0).asInteger() == 0;
            }
            if (grava_) {
                grava.setParam(QStringLiteral("produto"), linhas.field(0).asInteger());
                grava.setParam(QStringLiteral("codigo"), codigo);
                grava.setParam(QStringLiteral("categoria"), QString::fromLatin1(categoria));
                grava.exec();
                ++gravadas;
            }
            if (progresso.passo)
                progresso.passo(++posicao, maximo);
        }
        ponto.release();
        tr.commitRetaining();
    };
    fase(QStringLiteral("Executando processamento 1/2"),
         QStringLiteral("select max(id_produto) as id_produto, upper(cd_produto) as cd_produto from cad_produto group by cd_produto"),
         "I", false);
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
    Query linha = consultaCodigos();
    linha.setSql(QStringLiteral("select id_produto, ct_categoria from cad_produto_codigo where id_produto_codigo = :chave"));
    linha.setParam(QStringLiteral("chave"), idProdutoCodigo);
    linha.open();
    if (linha.eof())
        return false;
    const int produto = linha.field(0).asInteger();
    const QString categoria = linha.field(1).asString();
    if (categoria == QLatin1String("I")) {
        platform::ui::messageBox(QStringLiteral("Este é o Código Interno do Produto e não pode ser excluído"), Icon::Warning);
        return false;
    }
    if (idProdutoCodigo <= 0)
        return false;
    auto& tr = shared::mainConnection().IBTransaction;
    {
        platform::db::Savepoint ponto(tr);
        if (categoria == QLatin1String("N")) {
            Query q = consultaCodigos();
            q.setSql(QStringLiteral("update cad_produto set cd_produto_fab = cd_produto where id_produto = :produto"));
            q.setParam(QStringLiteral("produto"), produto);
            q.exec();
        }
        Query q = consultaCodigos();
        q.setSql(QStringLiteral("delete from cad_produto_codigo where id_produto_codigo = :chave"));
        q.setParam(QStringLiteral("chave"), idProdutoCodigo);
        q.exec();
        ponto.release();
    }
    tr.commitRetaining();
    return true;
}

}  // namespace products
