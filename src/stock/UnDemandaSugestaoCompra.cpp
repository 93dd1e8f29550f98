#include "stock/UnDemandaSugestaoCompra.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnProgressoGeral.h"
#include "stock/UnDemandaProdutos.h"
#include "stock/UnDemandaRegras.h"
#include "stock/UnFuncoesEstoque.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace stock {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

Decimal decimalSugestao(const platform::db::Field& f) { return f.isNull() ? Decimal(0) : f.asDecimal(); }

}  // namespace

QString CaminhoSugestaoCompra(const QString& nome, const QString& pastaPrograma)
{
    const QString n = nome.trimmed();
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    bool invalido = n.isEmpty() || n.startsWith(QLatin1Char('.'));
    for (const QChar c : n)
        invalido = invalido || c.unicode() < 32 || proibidos.contains(c);
    if (invalido)
        platform::ui::refuse(QStringLiteral("Informe um nome de planilha válido, sem os caracteres / \\ : * ? \" < > |"));
    return QDir(pastaPrograma).filePath(QStringLiteral("Excel/Sugestão de Compra/") + n + QStringLiteral(".xlsx"));
}

QString NomePadraoSugestaoCompra(const QDate& hoje)
{
    return QStringLiteral("Planilha de Sugestão de Compra em ") + hoje.toString(QStringLiteral("dd-MM-yy"));
}

QDate DataTarefaSugestao(const QDate& hoje, int dias) { return hoje.addDays(qint64(dias) + 1); }

QString TextoTarefaSugestao(const QDate& hoje, int dias)
{
    return QStringLiteral("Criar tarefa para lembrar de fazer a próxima compra no dia ")
           + DataTarefaSugestao(hoje, dias).toString(QStringLiteral("dd/MM/yyyy"));
}

std::vector<LinhaSugestaoCompra> LeProdutosSugestaoCompra(const FiltroSugestaoCompra& f, const QDate& hoje)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QString w = QStringLiteral(" where 0 = 0");
    Params p;
    const auto igual = [&](int v, const QString& condicao, const char* nome) {
        if (v == 0)
            return;
        w += condicao.arg(QLatin1Char(':') + QLatin1String(nome));
        p.push_back({QLatin1String(nome), v});
    };
    igual(f.fornecedor,
          QStringLiteral(" and cp.ID_PRODUTO in (select ID_PRODUTO from TAB_PRODUTO_FORNECEDOR where ID_FORNECEDOR = %1)"),
          "fornecedor");
    igual(f.fabricante, QStringLiteral(" and cp.ID_FABRICA = %1"), "fabricante");
    igual(f.tipoProduto, QStringLiteral(" and cp.ID_TP_PRODUTO = %1"), "tipo");
    igual(f.grupoProduto, QStringLiteral(" and cp.ID_GR_PRODUTO = %1"), "grupo");
    igual(f.atividade, QStringLiteral(" and cp.ID_ATIVIDADE = %1"), "atividade");
    igual(f.tipoDemanda, QStringLiteral(" and cp.ID_TP_DEMANDA = %1"), "demanda");
    igual(f.classeAbc, QStringLiteral(" and cp.ID_CLASSE_ABC = %1"), "classe");
    if (f.disponivelCompra)
        w += QStringLiteral(" and cp.ST_DISPONIVEL_COMPRA = 'S'");

    std::vector<LinhaSugestaoCompra> linhas;
    QHash<int, size_t> indice;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select cp.ID_PRODUTO, cp.CD_PRODUTO, cp.NM_PRODUTO, cp.DS_UNIDADE, fa.NM_PESQUISA,"
                            " cp.QT_ESTOQUE_MAX, cp.QT_ESTOQUE_MIN, cp.VL_COMPRA, cp.QT_VENDA_MEDIA, tp.NM_TP_PRODUTO,"
                            " gp.NM_GR_PRODUTO, ap.NM_ATIVIDADE, td.DS_OPCAO_TABELA, ca.DS_OPCAO_TABELA,"
                            " cp.ST_DISPONIVEL_COMPRA, cp.QT_PRAZO_ENTREGA_COMPRA from CAD_PRODUTO cp"
                            " left join CAD_PESSOA fa on fa.ID_PESSOA = cp.ID_FABRICA"
                            " left join TAB_TIPO_PRODUTO tp on tp.ID_TP_PRODUTO = cp.ID_TP_PRODUTO"
                            " left join TAB_GRUPO_PRODUTO gp on gp.ID_GR_PRODUTO = cp.ID_GR_PRODUTO"
                            " left join TAB_ATIVIDADE ap on ap.ID_ATIVIDADE = cp.ID_ATIVIDADE"
                            " left join TAB_OPCAO_TABELA td on td.ID_OPCAO_TABELA = cp.ID_TP_DEMANDA"
                            " left join TAB_OPCAO_TABELA ca on ca.ID_OPCAO_TABELA = cp.ID_CLASSE_ABC")
                 + w + (f.porNome ? QStringLiteral(" order by cp.NM_PRODUTO") : QStringLiteral(" order by cp.CD_PRODUTO")),
             p);
         !r.eof(); r.next()) {
        LinhaSugestaoCompra l;
        l.idProduto = r[0].asInteger();
        l.codigo = r[1].asString().trimmed();
        l.nome = r[2].asString().trimmed();
        l.unidade = r[3].asString().trimmed();
        l.fabricante = r[4].asString().trimmed();
        l.estoqueMaximo = decimalSugestao(r[5]);
        l.estoqueMinimo = decimalSugestao(r[6]);
        l.precoCompra = decimalSugestao(r[7]);
        l.vendaMedia = decimalSugestao(r[8]);
        l.tipoProduto = r[9].asString().trimmed();
        l.grupoProduto = r[10].asString().trimmed();
        l.aplicacao = r[11].asString().trimmed();
        l.tipoDemanda = r[12].asString().trimmed();
        l.classeAbc = r[13].asString().trimmed();
        l.disponivelCompra = r[14].asString().trimmed();
        l.prazoEntrega = r[15].isNull() ? 0 : r[15].asInteger();
        indice.insert(l.idProduto, linhas.size());
        linhas.push_back(std::move(l));
    }
    if (linhas.empty())
        return linhas;

    // The stock of every company at the end of today: the daily rows in
    // force today (the position procedure's mode 4), summed here.
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select m.ID_PRODUTO, coalesce(m.QT_ESTOQUE_ATUAL, 0)")
                                           + DiariasEstoqueDesde()
                                           + QStringLiteral(" and m.DT_FIM_POSICAO is not null and m.DT_MOVIMENTO + 0 <= :ini"),
                                       {{QStringLiteral("ini"), hoje}});
         !r.eof(); r.next())
        if (const auto i = indice.constFind(r[0].asInteger()); i != indice.cend())
            linhas[*i].estoqueAtual += decimalSugestao(r[1]);
    // Pending entries (3) and exits (4) of operations with an existing
    // recipient and company, whatever their date or situation: the
    // operations found through the index of pending movements, their items
    // by the operation (the plan written out: left to the engine it may walk
    // every item of the history).
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select i.ID_PRODUTO, sum(iif(n.ID_TP_MOV_ESTOQUE = 3, i.QT_PRODUTO, 0)),"
                            " sum(iif(n.ID_TP_MOV_ESTOQUE = 4, i.QT_PRODUTO, 0)) from MOV_NF_COMERCIO n"
                            " join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = n.ID_NF_COMERCIO"
                            " join CAD_PESSOA d on d.ID_PESSOA = n.ID_DESTINATARIO_REMETENTE"
                            " join CAD_PESSOA e on e.ID_PESSOA = n.ID_EMPRESA"
                            " where iif(n.ID_TP_MOV_ESTOQUE in (3, 4), n.ID_TP_MOV_ESTOQUE, null) in (3, 4)"
                            " group by i.ID_PRODUTO plan sort (join (n index (IX_MOV_NF_COMERCIO_PENDENTE),"
                            " i index (IX_MOV_NF_COMERCIO_ITEM_NF), d index (PK_CAD_PESSOA), e index (PK_CAD_PESSOA)))"));
         !r.eof(); r.next())
        if (const auto i = indice.constFind(r[0].asInteger()); i != indice.cend()) {
            linhas[*i].entradasPendentes = decimalSugestao(r[1]);
            linhas[*i].saidasPendentes = decimalSugestao(r[2]);
        }
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select tpf.ID_PRODUTO, pe.NM_PESQUISA from TAB_PRODUTO_FORNECEDOR tpf"
                                                      " join CAD_PESSOA pe on pe.ID_PESSOA = tpf.ID_FORNECEDOR"
                                                      " order by tpf.ID_PRODUTO, tpf.ID_PRODUTO_FORNECEDOR"));
         !r.eof(); r.next())
        if (const auto i = indice.constFind(r[0].asInteger()); i != indice.cend()) {
            QString& f = linhas[*i].fornecedores;
            if (!f.isEmpty())
                f += QStringLiteral(", ");
            f += r[1].asString().trimmed();
        }
    return linhas;
}

void GravaPlanilhaSugestaoCompra(const QString& caminho, const std::vector<LinhaSugestaoCompra>& linhas,
                                 const QString& dias, bool porNome, const QString& mascaraQuantidade)
{
    using platform::workbook::CellFormat;
    namespace wb = platform::workbook;
    static const char* const kTitulosSugestao[29] = {
        "Código", "Nome do Produto", "Fornecedores", "Fabricante", "Tipo de Produto", "Grupo de Produto",
        "Aplicação do Produto", "Tipo de Demanda", "Classificação ABC", "Disponível para Compra", "Unidade",
        "Estoque Atual", "Situação Atual do Estoque", "Entradas Pendentes", "Saídas Pendentes", "Estoque Final",
        "Estoque Mínimo", "Estoque Máximo", "Venda Média Mensal", "Previsão para Zerar (dias)",
        "Previsão para Zerar (meses)", "Previsão para Zerar sem as Entradas (dias)", "Prazo de Entrega (dias)",
        "Provisionar Estoque p/ (dias)", "Demanda Prevista", "Estoque Final Previsto", "Sugestão de Compra",
        "Preço Unitário", "Valor Total"};
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    CellFormat negrito;
    negrito.bold = true;
    for (int c = 0; c < 29; ++c) {
        QString titulo = QString::fromUtf8(kTitulosSugestao[c]);
        if (porNome && c < 2)
            titulo = QString::fromUtf8(kTitulosSugestao[1 - c]);
        s.writeText(0, c, titulo, negrito);
    }
    CellFormat qtd;
    qtd.numberFormat = wb::numberFormatCode(mascaraQuantidade);
    CellFormat dias0;
    dias0.numberFormat = wb::maskFormatCode(QStringLiteral("#.###.##0"));
    CellFormat meses1;
    meses1.numberFormat = wb::maskFormatCode(QStringLiteral("#.###.##0,0"));
    CellFormat inteiro;
    inteiro.numberFormat = wb::maskFormatCode(QStringLiteral("###.###.##0"));
    CellFormat moeda;
    moeda.numberFormat = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
    CellFormat moedaNegrito = moeda;
    moedaNegrito.bold = true;
    const int provisao = dias.trimmed().toInt();
    const QString somaDias = dias.trimmed().isEmpty() ? QString() : QString::number(provisao) + QLatin1Char('+');

    int linha = 1;
    Decimal total;
    for (const LinhaSugestaoCompra& l : linhas) {
        IncrementaProgressoGeral();
        const QString r = QString::number(linha + 1);
        const auto ref = [&](const char* coluna) { return QLatin1String(coluna) + r; };
        s.writeText(linha, porNome ? 1 : 0, l.codigo);
        s.writeText(linha, porNome ? 0 : 1, l.nome);
        s.writeText(linha, 2, l.fornecedores);
        s.writeText(linha, 3, l.fabricante);
        s.writeText(linha, 4, l.tipoProduto);
        s.writeText(linha, 5, l.grupoProduto);
        s.writeText(linha, 6, l.aplicacao);
        s.writeText(linha, 7, l.tipoDemanda);
        s.writeText(linha, 8, l.classeAbc);
        s.writeText(linha, 9, l.disponivelCompra);
        s.writeText(linha, 10, l.unidade);
        s.writeDecimal(linha, 11, l.estoqueAtual, qtd);
        const SituacaoEstoqueSugestao situacao =
            AvaliaSituacaoEstoque(l.idProduto, l.estoqueAtual, l.estoqueMinimo, l.estoqueMaximo);
        CellFormat cor;
        cor.bold = true;
        cor.fontColor = CorRgb(situacao.corBgr);
        s.writeText(linha, 12, situacao.texto, cor);
        s.writeDecimal(linha, 13, l.entradasPendentes, qtd);
        s.writeDecimal(linha, 14, l.saidasPendentes, qtd);
        const Decimal final = l.estoqueAtual + l.entradasPendentes - l.saidasPendentes;
        s.writeFormula(linha, 15, QStringLiteral("=%1+%2-%3").arg(ref("L"), ref("N"), ref("O")), final, qtd);
        s.writeDecimal(linha, 16, l.estoqueMinimo, qtd);
        s.writeDecimal(linha, 17, l.estoqueMaximo, qtd);
        s.writeDecimal(linha, 18, l.vendaMedia, qtd);
        const Decimal S = l.vendaMedia, P = final;
        const Decimal LO = l.estoqueAtual - l.saidasPendentes;
        const auto seVazio = [&](int coluna, const QString& condicao, const QString& conta, const Decimal& valor,
                                 const CellFormat& fmt, bool vazio) {
            const QString f = QStringLiteral("=IF(%1,\"\",%2)").arg(condicao, conta);
            if (vazio)
                s.writeFormulaText(linha, coluna, f, QString(), fmt);
            else
                s.writeFormula(linha, coluna, f, valor, fmt);
        };
        const bool semVendaOuFinal = S.isZero() || P.isNegative();
        const QString semVenda = QStringLiteral("OR(%1=0,%2<0)").arg(ref("S"), ref("P"));
        seVazio(19, semVenda, QStringLiteral("%1/%2*30").arg(ref("P"), ref("S")), semVendaOuFinal ? Decimal() : P * 30 / S,
                dias0, semVendaOuFinal);
        seVazio(20, semVenda, QStringLiteral("%1/%2").arg(ref("P"), ref("S")), semVendaOuFinal ? Decimal() : P / S, meses1,
                semVendaOuFinal);
        const bool semVendaOuSaldo = S.isZero() || LO.isNegative();
        seVazio(21, QStringLiteral("OR(%1=0,%2-%3<0)").arg(ref("S"), ref("L"), ref("O")),
                QStringLiteral("(%1-%2)/%3*30").arg(ref("L"), ref("O"), ref("S")), semVendaOuSaldo ? Decimal() : LO * 30 / S,
                dias0, semVendaOuSaldo);
        s.writeNumber(linha, 22, l.prazoEntrega, inteiro);
        const int x = provisao + l.prazoEntrega;
        s.writeFormula(linha, 23, QLatin1Char('=') + somaDias + ref("W"), x);
        const Decimal y = S * x / 30;
        s.writeFormula(linha, 24, QStringLiteral("=(%1/30)*%2").arg(ref("S"), ref("X")), y, qtd);
        s.writeFormula(linha, 25, QStringLiteral("=%1-%2").arg(ref("P"), ref("Y")), P - y, qtd);
        const Decimal sugestao = std::max(Decimal(), y - P + l.estoqueMinimo);
        s.writeFormula(linha, 26,
                       QStringLiteral("=IF(%1-%2+%3<0,0,%1-%2+%3)").arg(ref("Y"), ref("P"), ref("Q")), sugestao, qtd);
        s.writeDecimal(linha, 27, l.precoCompra);
        const Decimal compra = sugestao * l.precoCompra;
        total += compra;
        s.writeFormula(linha, 28, QStringLiteral("=%1*%2").arg(ref("AA"), ref("AB")), compra, moeda);
        ++linha;
    }
    s.writeFormula(linha, 28, QStringLiteral("=SUM(AC2:AC%1)").arg(linha), total, moedaNegrito);
    s.fitColumns();
    w.close();
}

int CriaTarefaCompras(int idUsuario, const QString& descricao, const QDate& aviso, const QString& detalhe)
{
    Transaction& geral = shared::mainConnection().IBT_Gen;
    const int id = GeraIDProcedure(QStringLiteral("SP_GEN_TAB_TAREFA_ID"));
    platform::db::exec(
        geral,
        QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, ID_USUARIO_CRIACAO, ID_PESSOA, ID_USUARIO_AVISO,"
                       " ID_USUARIO_CONCLUSAO, ID_USUARIO_INICIO, DS_TAREFA, ST_COMERCIAL, ST_OPERACIONAL,"
                       " ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_COMPRAS, DH_CRIACAO, DT_AVISO, DH_INICIO, DH_CONCLUSAO,"
                       " ID_NF_COMERCIO, TX_DETALHE) values (:id, :usuario, null, null, null, null, :ds, 'N', 'N', 'N',"
                       " 'N', 'S', ") + shared::agoraSql() + QStringLiteral(", :aviso, null, null, null, :detalhe)"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("usuario"), idUsuario != 0 ? QVariant(idUsuario) : QVariant(QMetaType(QMetaType::Int))},
         {QStringLiteral("ds"), descricao.left(100)},
         {QStringLiteral("aviso"), aviso},
         {QStringLiteral("detalhe"), detalhe}});
    geral.commitWork();
    return id;
}

void CriaTarefaProximaCompra(int idUsuario, int dias, const QString& nomePlanilha, const QDateTime& agora)
{
    CriaTarefaCompras(idUsuario, QStringLiteral("COMPRAS: Gerar nova planilha de sugest. de compras"),
                      DataTarefaSugestao(agora.date(), dias),
                      QStringLiteral("Foi agendada para nesta data gerar uma nova planilha de sugestão de compras. A planilha anterior"
                                     " foi gerada em ")
                          + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" com o nome ") + nomePlanilha
                          + QStringLiteral(".xlsx"));
}

int GeraSugestaoCompra(const PedidoSugestaoCompra& p)
{
    const QDate hoje = shared::hoje();
    RecalculaEstoqueCustoMedio(0, hoje);
    const std::vector<LinhaSugestaoCompra> linhas = LeProdutosSugestaoCompra(p.filtro, hoje);
    if (linhas.empty())
        platform::ui::refuse(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
    QString mascara;
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        mascara = platform::db::scalarOr<QString>(
            tr, QStringLiteral("select first 1 trim(FM_MASCARA_QUANTIDADE) from TAB_PARAMETRO"), {}, QString());
    }
    if (!QDir().mkpath(QFileInfo(p.caminho).absolutePath()))
        platform::ui::refuse(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                            "programa Excel instalado nesta maquina."));
    {
        // The general progress window while the workbook is written, a step
        // a product, closed however the writing ends.
        MostraProgressoGeral();
        struct Fecha {
            ~Fecha() { FechaProgressoGeral(); }
        } fecha;
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando Planilha..."),
                             QStringLiteral("Aguarde o processamento..."), 0, int(linhas.size()));
        GravaPlanilhaSugestaoCompra(p.caminho, linhas, p.dias, p.filtro.porNome, mascara);
    }
    if (p.criaTarefa)
        CriaTarefaProximaCompra(p.idUsuario, p.dias.trimmed().toInt(), p.nome.trimmed(), shared::agoraEmpresa());
    return int(linhas.size());
}

}  // namespace stock
