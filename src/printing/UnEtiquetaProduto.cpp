#include "printing/UnEtiquetaProduto.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDuplicataMatricial.h"
#include "commercial/UnTextosImpressao.h"
#include "platform/core/Format.h"
#include "printing/UnEtiquetasTermicas.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnPortasImpressora.h"

namespace printing {

using platform::db::Rows;

namespace {

QList<QPair<int, QString>> paresEtiqueta(const QString& sql)
{
    QList<QPair<int, QString>> l;
    for (Rows r = platform::db::open(commercial::transacaoTelas(), sql); !r.eof(); r.next())
        l << qMakePair(r[0].asInteger(), r[1].asString());
    return l;
}

}  // namespace

QList<QPair<int, QString>> ModelosEtiquetaProduto()
{
    return paresEtiqueta(QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where "
                                        "id_tabela = 68 order by id_opcao_tabela desc"));
}

int ModeloEtiquetaPadrao()
{
    return platform::db::scalarOr<int>(commercial::transacaoTelas(),
                                       QStringLiteral("select first 1 id_etiqueta_produto from tab_parametro"), {}, 0);
}

QString EmpresaEtiqueta()
{
    return platform::db::scalarOr<QString>(commercial::transacaoTelas(),
                                           QStringLiteral("select first 1 nm_empresa from tab_parametro"), {}, QString());
}

QList<QPair<int, QString>> TiposPrecoEtiqueta()
{
    return paresEtiqueta(QStringLiteral("select id_tp_preco, ds_tp_preco from fix_tp_preco order by id_tp_preco"));
}

QList<QPair<int, QString>> ImpressorasEtiqueta()
{
    return paresEtiqueta(QStringLiteral("select id_impressora, nm_impressora from fix_impressora order by nm_impressora"));
}

bool LeProdutoEtiqueta(int idProduto, bool nomeReduzido, DadosEtiquetaProduto& d)
{
    const Rows r = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select ds_produto_nf, nm_produto_reduzido, cd_produto, cd_local, no_lote from cad_produto "
                       "where id_produto = :id"),
        {{"id", idProduto}});
    if (r.eof())
        return false;
    d.produto = nomeReduzido ? r[1].asString() : r[0].asString();
    d.codigo = r[2].asString().toUpper();
    d.local = r[3].asString();
    d.lote = r[4].asString();
    return true;
}

int ProdutoPorCodigo(const QString& codigo)
{
    return platform::db::scalarOr<int>(commercial::transacaoTelas(),
                                       QStringLiteral("select first 1 id_produto from cad_produto where cd_produto = "
                                                      ":codigo order by id_produto"),
                                       {{"codigo", codigo.trimmed()}}, 0);
}

QString CodigoPrecoEtiqueta(int idProduto, int tipoPreco, const QString& atual)
{
    static const char* const colunas[] = {"vl_compra", "vl_custo", "vl_minimo", "vl_maximo", "vl_atacado", "vl_venda"};
    if (tipoPreco == 0)
        return QString();
    if (tipoPreco < 1 || tipoPreco > 6)
        return atual;
    const Rows r = platform::db::firstRow(commercial::transacaoTelas(),
                                          QStringLiteral("select ") + QLatin1String(colunas[tipoPreco - 1])
                                              + QStringLiteral(" from cad_produto where id_produto = :id"),
                                          {{"id", idProduto}});
    const platform::Decimal preco = r.eof() ? platform::Decimal() : r[0].asDecimal();
    return platform::formatFloat(preco * platform::Decimal::fromInt64(100), QStringLiteral("#0"));
}

QString PrecoEtiquetaFolha(const QString& preco)
{
    return preco.trimmed().isEmpty() ? QString() : CompletaZerosEsquerda(preco.trimmed(), 8);
}

QByteArray EtiquetasMatriciaisProduto(const DadosEtiquetaProduto& d, int quantidade, int saltar, const QString& reset,
                                      const QString& expandido, const QString& negrito)
{
    QString t = reset;
    const auto linha = [&](const QString& s) { t += s + QStringLiteral("\r\n"); };
    for (int n = 0; n < quantidade; ++n) {
        if (n == 0)
            for (int i = 0; i < 9 * std::max(0, saltar); ++i)
                linha(QStringLiteral(" "));
        linha(QStringLiteral(" "));
        linha(expandido + RemoveAcentos(CompletaEspacosDireitaTexto(d.empresa, 15)));
        linha(negrito + CompletaEspacosDireitaTexto(QStringLiteral("REFER.:"), 8) + d.produto.left(30));
        linha(CompletaEspacosDireitaTexto(QStringLiteral("QUANT.:"), 8)
              + RemoveAcentos(CompletaEspacosDireitaTexto(d.quantidade, 28)));
        linha(CompletaEspacosDireitaTexto(QStringLiteral("COR   :"), 8) + d.cor.left(30));
        linha(CompletaEspacosDireitaTexto(QStringLiteral("DATA  :"), 8) + d.data.left(30));
        for (int i = 0; i < 3; ++i)
            linha(QStringLiteral(" "));
    }
    return t.toLatin1();
}

QString ImprimeEtiquetaMatricial(int idImpressora, const DadosEtiquetaProduto& d, int quantidade, int saltar)
{
    const Rows r = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select first 1 fmd.nm_impressora, fi.cd_reset, fi.cd_expandido, fi.cd_negrito from "
                       "fix_modelo_doc fmd left join fix_impressora fi on (fi.id_impressora = fmd.id_impressora) where "
                       "fi.id_impressora = :id order by fmd.id_modelo_doc"),
        {{"id", idImpressora}});
    if (r.eof() || r[0].asString().trimmed().isEmpty())
        return QStringLiteral("Não foi encontrado nenhuma impressora deste modelo.");
    const QString porta = commercial::NomePortaDuplicata(r[0].asString().trimmed());
    const QByteArray bytes =
        EtiquetasMatriciaisProduto(d, quantidade, saltar, ConverteCodigosImpressora(r[1].asString()),
                                   ConverteCodigosImpressora(r[2].asString()),
                                   ConverteCodigosImpressora(r[3].asString()));
    return EnviaEtiquetas(porta, {bytes});
}

QString ImprimeEtiquetaTermica(const QByteArray& job) { return EnviaEtiquetas(portaEtiquetas(), {job}); }

int LinhasEtiquetas(int quantidade, int saltar, int porLinha)
{
    const int total = std::max(0, quantidade) + std::max(0, saltar);
    return (total + porLinha - 1) / porLinha;
}

}  // namespace printing
