#include "integrations/UnExportarProdutosLojaVirtual.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnTexto.h"
#include "stock/UnFuncoesEstoque.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

namespace integrations {

using platform::db::Field;
using platform::db::Rows;

namespace {

const QString kPromocaoZeroLoja = QStringLiteral("0,00");
const QString kFormatoDescontoLoja = QStringLiteral("##0,00");

CelulaLojaVirtual textoLoja(const QString& valor, const QString& formato = {}) { return {true, valor, Decimal(), formato}; }
CelulaLojaVirtual numeroLoja(const Decimal& valor, const QString& formato = {}) { return {false, QString(), valor, formato}; }

QDate dataCampoLoja(const Field& f) { return f.isNull() ? QDate() : f.asDate(); }

}  // namespace

QStringList CabecalhosLojaVirtual()
{
    QStringList h{QStringLiteral("V_CodeNumber"), QStringLiteral("V_Price"),         QStringLiteral("V_Weight"),
                  QStringLiteral("V_Quantity"),   QStringLiteral("ValorAtacado"),    QStringLiteral("ValorVarejo"),
                  QStringLiteral("ValorDistribuidor"), QStringLiteral("V_Local")};
    for (int i = 2; i <= 12; ++i)
        h << QStringLiteral("V_Price%1").arg(i);
    for (int i = 2; i <= 12; ++i)
        h << QStringLiteral("V_Quantity%1").arg(i);
    return h;
}

bool EmPromocaoLojaVirtual(const ProdutoLojaVirtual& p, const QDate& hoje)
{
    return p.vlPromocao > Decimal() && (!p.dtIniPromocao.isValid() || p.dtIniPromocao <= hoje)
           && (!p.dtFimPromocao.isValid() || p.dtFimPromocao >= hoje);
}

QString DescontoAtacadoLojaVirtual(const Decimal& venda, const Decimal& atacado)
{
    if (venda.isZero())
        return QStringLiteral("0,00");
    return platform::formatFloat((venda - atacado) / venda * Decimal(100), QStringLiteral("###,##0.00"));
}

std::array<CelulaLojaVirtual, kColunasLojaVirtual> LinhaProdutoLojaVirtual(const ProdutoLojaVirtual& p, const QDate& hoje,
                                                                           const QString& mascaraValor,
                                                                           const QString& mascaraQuantidade)
{
    using platform::workbook::maskFormatCode;
    const QString formatoValor = maskFormatCode(TrocaPontoVirgula(mascaraValor));
    const QString formatoQuantidade = maskFormatCode(TrocaPontoVirgula(mascaraQuantidade));
    const QString formatoDesconto = maskFormatCode(kFormatoDescontoLoja);
    const bool promocao = EmPromocaoLojaVirtual(p, hoje);

    std::array<CelulaLojaVirtual, kColunasLojaVirtual> c;
    c[0] = textoLoja(p.cdProduto);
    c[1] = textoLoja(TrocaPontoVirgula(platform::formatFloat(promocao ? p.vlPromocao : p.vlVenda, mascaraValor)), formatoValor);
    c[2] = numeroLoja((p.pesoBruto * Decimal(1000)).rounded(0, Decimal::Rounding::Truncate));
    if (p.mostraEstoque == QLatin1String("N")) {
        c[3] = textoLoja(QStringLiteral("9999"), formatoQuantidade);
    } else {
        const Decimal disponivel = p.estoque - p.pendente;
        c[3] = numeroLoja(disponivel > Decimal() ? disponivel : Decimal(), formatoQuantidade);
    }
    c[4] = textoLoja(promocao ? kPromocaoZeroLoja : DescontoAtacadoLojaVirtual(p.vlVenda, p.vlAtacado), formatoDesconto);
    c[5] = numeroLoja(Decimal());
    c[6] = textoLoja(promocao ? kPromocaoZeroLoja : QStringLiteral("3,00"), formatoDesconto);
    c[7] = textoLoja(p.cdLocal);
    for (int i = 0; i < kFaixasLojaVirtual; ++i) {
        const bool faixa = !promocao && i < int(p.faixas.size());
        c[8 + i] = numeroLoja(faixa ? p.faixas[size_t(i)].pcVenda : Decimal(), formatoValor);
        c[19 + i] = numeroLoja(faixa ? Decimal(p.faixas[size_t(i)].qtMinima) : Decimal(), formatoQuantidade);
    }
    return c;
}

std::optional<QString> RecusaNomeArquivoLojaVirtual(const QString& nome)
{
    static const QRegularExpression proibidos(QStringLiteral("[\\[\\]:*?/\\\\\"<>|\\x00-\\x1f]"));
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return QStringLiteral("Informe o Nome do Arquivo.");
    if (n != nome || n.size() > 31 || n.contains(proibidos) || n.contains(QStringLiteral("..")) || n.startsWith(QLatin1Char('.'))
        || n.startsWith(QLatin1Char('\'')) || n.endsWith(QLatin1Char('\'')))
        return QStringLiteral("Nome do Arquivo inválido: informe até 31 caracteres, sem pasta, sem \"..\" e sem os caracteres"
                              " [ ] : * ? / \\ \" < > |.");
    return std::nullopt;
}

QString CaminhoPlanilhaLojaVirtual(const QString& nome)
{
    // The store has always read "<name>.xls"; the file holds a workbook of today's format.
    QString caminho = shared::workbookPath(platform::programFolder(), nome);
    caminho.chop(1);
    return caminho;
}

std::vector<ProdutoLojaVirtual> LeProdutosLojaVirtual(platform::db::Transaction& tr, const OpcoesLojaVirtual& o)
{
    QString sql = QStringLiteral(
        "select cp.id_produto, cp.cd_produto, cp.vl_venda, cp.peso_bruto, cp.vl_promocao, cp.dt_ini_promocao, cp.dt_fim_promocao,"
        " cp.cd_local, cp.vl_atacado, cp.st_mostra_estoque_loja_virtual from cad_produto cp where 0=0");
    platform::db::Params params;
    if (o.apenasLoja)
        sql += QStringLiteral(" and cp.st_loja_virtual = 'S'");
    if (o.apenasAlterados) {
        sql += QStringLiteral(
            " and ((cp.dh_preco_atacado >= :desde) or (cp.dh_preco_varejo >= :desde) or (cp.dt_fim_promocao >= :desde)"
            " or exists (select 1 from mov_produto_estoque mpe where mpe.id_produto = cp.id_produto"
            " and mpe.dt_fim_posicao = '31.12.3000' and mpe.dt_movimento >= :desde))");
        params.emplace_back(QStringLiteral("desde"), o.alteracoesDesde);
    }
    sql += QStringLiteral(" order by cp.cd_produto");

    std::vector<ProdutoLojaVirtual> produtos;
    for (Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next()) {
        ProdutoLojaVirtual p;
        p.idProduto = r[0].asInteger();
        p.cdProduto = r[1].asString();
        p.vlVenda = r[2].asDecimal();
        p.pesoBruto = r[3].asDecimal();
        p.vlPromocao = r[4].asDecimal();
        p.dtIniPromocao = dataCampoLoja(r[5]);
        p.dtFimPromocao = dataCampoLoja(r[6]);
        p.cdLocal = r[7].isNull() ? QString() : r[7].asString();
        p.vlAtacado = r[8].asDecimal();
        p.mostraEstoque = r[9].isNull() ? QString() : r[9].asString().trimmed();
        produtos.push_back(std::move(p));
    }
    if (produtos.empty())
        return produtos;

    // The store's tiers, the pending quantities and the stock, each in one read.
    QHash<int, std::vector<FaixaLojaVirtual>> faixas;
    for (Rows r = platform::db::open(tr, QStringLiteral("select p.id_produto, p.qt_minima, p.pc_venda from cad_produto_preco_qtd p"
                                                        " where p.st_loja_virtual = 'S' and p.qt_minima > 1"
                                                        " order by p.id_produto, p.qt_minima"));
         !r.eof(); r.next())
        faixas[r[0].asInteger()].push_back({r[1].asInteger(), r[2].asDecimal()});
    QHash<int, Decimal> pendentes;
    for (Rows r = platform::db::open(
             tr, QStringLiteral("select mci.id_produto, sum(mci.qt_produto) from mov_nf_comercio_item mci"
                                " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                                " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                " where mc.id_tp_mov_estoque = 4 group by mci.id_produto"));
         !r.eof(); r.next())
        pendentes.insert(r[0].asInteger(), r[1].asDecimal());

    // The stock of every product in one read, equal to RetornaEstoqueProduto
    // product by product (every company, now).
    const std::map<int, Decimal> estoques = stock::EstoquesProdutos(tr, 4);
    for (ProdutoLojaVirtual& p : produtos) {
        p.faixas = faixas.value(p.idProduto);
        if (p.mostraEstoque != QLatin1String("N")) {
            const auto estoque = estoques.find(p.idProduto);
            p.estoque = estoque == estoques.end() || p.idProduto == 0 ? Decimal() : estoque->second;
            p.pendente = pendentes.value(p.idProduto);
        }
    }
    return produtos;
}

void GravaPlanilhaLojaVirtual(const QString& caminho, const QString& nomeFolha, const std::vector<ProdutoLojaVirtual>& produtos,
                              const OpcoesLojaVirtual& o, const std::function<void(int feitos)>& avanca)
{
    platform::workbook::Writer planilha(caminho);
    platform::workbook::Sheet& folha = planilha.addSheet(nomeFolha);
    const QStringList cabecalhos = CabecalhosLojaVirtual();
    for (int c = 0; c < cabecalhos.size(); ++c)
        folha.writeText(0, c, cabecalhos.at(c));
    int linha = 1;
    for (const ProdutoLojaVirtual& p : produtos) {
        const auto celulas = LinhaProdutoLojaVirtual(p, o.hoje, o.mascaraValor, o.mascaraQuantidade);
        for (int c = 0; c < kColunasLojaVirtual; ++c) {
            const CelulaLojaVirtual& cel = celulas[size_t(c)];
            platform::workbook::CellFormat formato;
            formato.numberFormat = cel.formato;
            if (cel.texto)
                folha.writeText(linha, c, cel.valor, formato);
            else
                folha.writeDecimal(linha, c, cel.numero, formato);
        }
        ++linha;
        if (avanca)
            avanca(linha - 1);
    }
    folha.fitColumns();
    planilha.close();
}

QString ExportaProdutosLojaVirtual(platform::db::Transaction& tr, const OpcoesLojaVirtual& o, const std::function<void(int total)>& inicia,
                                   const std::function<void(int feitos)>& avanca)
{
    if (const auto recusa = RecusaNomeArquivoLojaVirtual(o.nomeArquivo))
        platform::ui::refuse(*recusa);
    if (o.apenasAlterados)
        stock::RecalculaEstoqueCustoMedio(0, o.hoje);
    const std::vector<ProdutoLojaVirtual> produtos = LeProdutosLojaVirtual(tr, o);
    if (produtos.empty())
        platform::ui::refuse(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
    if (inicia)
        inicia(int(produtos.size()));

    const QString caminho = CaminhoPlanilhaLojaVirtual(o.nomeArquivo);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    // The earlier workbook is replaced whole at the end; one that cannot be
    // replaced stops the run before anything is written.
    if (QFileInfo::exists(caminho) && !QFileInfo(caminho).isWritable())
        platform::ui::refuse(QStringLiteral("Não foi possivel deletar o arquivo ") + o.nomeArquivo
                             + QStringLiteral("\rFeche este arquivo caso esteja em uso."));
    GravaPlanilhaLojaVirtual(caminho, o.nomeArquivo, produtos, o, avanca);
    return caminho;
}

}  // namespace integrations
