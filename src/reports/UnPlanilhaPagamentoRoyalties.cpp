#include "reports/UnPlanilhaPagamentoRoyalties.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnParticipacaoProprietarios.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace reports::royalties {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
namespace wb = platform::workbook;
namespace part = reports::participacao;

std::pair<QDate, QDate> PeriodoPadraoRoyalties(const QDate& hoje)
{
    const QDate inicio = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    return {inicio, inicio.addDays(inicio.daysInMonth() - 1)};
}

QString ParteNomeArquivo(const QString& texto, int corte)
{
    static const QString proibidos = QStringLiteral("\"'`/\\:*?<>|");
    QString limpo;
    for (QChar c : RemoveCaracteresEspeciais(texto)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || proibidos.contains(c))
            continue;
        limpo += c;
    }
    limpo = limpo.trimmed();
    while (limpo.startsWith(QLatin1Char('.')))
        limpo.remove(0, 1);
    return limpo.left(corte).trimmed();
}

std::vector<ParRoyalties> LeParesRoyalties(Transaction& tr, const FiltroRoyalties& filtro)
{
    platform::db::Params params;
    QString condicao;
    if (filtro.idProprietario != 0) {
        condicao += QStringLiteral(" and tpf.id_fornecedor = :proprietario");
        params.push_back({QStringLiteral("proprietario"), filtro.idProprietario});
    }
    if (filtro.idProduto != 0) {
        condicao += QStringLiteral(" and tpf.id_produto = :produto");
        params.push_back({QStringLiteral("produto"), filtro.idProduto});
    }
    std::vector<ParRoyalties> pares;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select tpf.id_fornecedor, pe.nm_pesquisa, pe.cd_pessoa, tpf.id_produto, cp.nm_produto, cp.cd_produto "
                            "from tab_produto_fornecedor tpf "
                            "inner join cad_pessoa pe on (pe.id_pessoa = tpf.id_fornecedor) "
                            "inner join cad_produto cp on (cp.id_produto = tpf.id_produto) "
                            "where tpf.po_participacao > 0 and cp.id_tp_participacao <> 0")
                 + condicao
                 + QStringLiteral(" group by tpf.id_fornecedor, pe.nm_pesquisa, pe.cd_pessoa, tpf.id_produto, cp.nm_produto, cp.cd_produto "
                                  "order by pe.nm_pesquisa, cp.nm_produto, tpf.id_fornecedor, tpf.id_produto"),
             params);
         !r.eof(); r.next())
        pares.push_back({r[0].asInteger(), r[1].asString(), r[2].asString(), r[3].asInteger(), r[4].asString(), r[5].asString()});
    return pares;
}

QString NomePlanilhaRoyalties(const ParRoyalties& par, const FiltroRoyalties& filtro, QSet<QString>& usados)
{
    const QString base = QStringLiteral("Royalties - ") + ParteNomeArquivo(par.nomeProprietario, 30) + QStringLiteral(" - ")
                         + filtro.inicial.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" a ")
                         + filtro.final.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" - ")
                         + ParteNomeArquivo(par.nomeProduto, 30);
    QString nome = base + QStringLiteral(".xlsx");
    if (usados.contains(nome.toLower())) {
        const auto codigo = [](const QString& cd, int id) {
            const QString limpo = ParteNomeArquivo(cd, 20);
            return limpo.isEmpty() ? QString::number(id) : limpo;
        };
        nome = base + QStringLiteral(" - ") + codigo(par.codigoProprietario, par.idProprietario) + QStringLiteral("-")
               + codigo(par.codigoProduto, par.idProduto) + QStringLiteral(".xlsx");
        for (int n = 2; usados.contains(nome.toLower()); ++n)
            nome = base + QStringLiteral(" - %1-%2 (%3).xlsx").arg(par.idProprietario).arg(par.idProduto).arg(n);
    }
    usados.insert(nome.toLower());
    return nome;
}

std::vector<LinhaRoyalties> LeLinhasRoyalties(Transaction& tr, const FiltroRoyalties& filtro, int idProprietario, int idProduto)
{
    const Decimal um = Decimal::fromInt64(1);
    const Decimal cem = Decimal::fromInt64(100);
    std::vector<LinhaRoyalties> linhas;
    Rows r = platform::db::stream(
        tr,
        QStringLiteral(
            "select mc.id_nf_comercio, pe.nm_pesquisa, pe.ct_categoria, mc.nr_nota_fiscal, mc.dt_emissao, cp.vl_venda, "
            "cp.vl_roy_despesa1, cp.vl_roy_despesa2, cp.id_tp_participacao, cp.po_participacao_fixa, cp.po_participacao_por1, "
            "cp.po_participacao_min, cp.po_participacao_max, mc.vl_financeiro, tpf.po_participacao, "
            "sum(mi.qt_produto) as qt_produto, sum(mi.vl_total) as vl_itens, "
            "(select min(f.dt_vencto) from mov_financeiro f where f.id_nf_comercio = mc.id_nf_comercio) as dt_vencto_min, "
            "(select max(f.dt_vencto) from mov_financeiro f where f.id_nf_comercio = mc.id_nf_comercio) as dt_vencto_max, "
            "(select sum(f.vl_baixa) from mov_financeiro f where f.id_nf_comercio = mc.id_nf_comercio and f.dt_baixa <= :final) "
            "as vl_liquidado, "
            "(select sum(f.vl_baixa) from mov_financeiro f where f.id_nf_comercio = mc.id_nf_comercio and f.dt_baixa < :inicial) "
            "as vl_pago, "
            "(select first 1 coalesce(d.st_gerar_royalties, 'N') from tab_produto_fornecedor d "
            " where d.id_produto = mi.id_produto and d.id_fornecedor = mc.id_destinatario_remetente and d.id_fornecedor <> 0) "
            "as st_gerar_comprador "
            "from mov_nf_comercio mc "
            "inner join mov_nf_comercio_item mi on (mi.id_nf_comercio = mc.id_nf_comercio) "
            "inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) "
            "inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente) "
            "inner join cad_produto cp on (cp.id_produto = mi.id_produto) "
            "inner join tab_produto_fornecedor tpf on (tpf.id_produto = mi.id_produto and tpf.id_fornecedor = :proprietario) "
            "where mc.id_st_nf in (3, 5) and coalesce(mc.st_devolvido, 'N') <> 'S' and tno.st_pagar_royalties = 'S' "
            "and tpf.po_participacao > 0 and mi.id_produto = :produto "
            "and exists (select 1 from mov_financeiro f where f.id_nf_comercio = mc.id_nf_comercio "
            "and ((f.dt_baixa between :inicial and :final) or (f.dt_baixa is null and f.dt_vencto < :final))) "
            "group by mc.id_nf_comercio, mi.id_produto, mc.id_destinatario_remetente, pe.nm_pesquisa, pe.ct_categoria, "
            "mc.nr_nota_fiscal, mc.dt_emissao, cp.vl_venda, cp.vl_roy_despesa1, cp.vl_roy_despesa2, cp.id_tp_participacao, "
            "cp.po_participacao_fixa, cp.po_participacao_por1, cp.po_participacao_min, cp.po_participacao_max, mc.vl_financeiro, "
            "tpf.po_participacao "
            "order by mc.dt_emissao, mc.nr_nota_fiscal, mc.id_nf_comercio"),
        {{QStringLiteral("inicial"), filtro.inicial},
         {QStringLiteral("final"), filtro.final},
         {QStringLiteral("proprietario"), idProprietario},
         {QStringLiteral("produto"), idProduto}});
    for (; !r.eof(); r.next()) {
        LinhaRoyalties l;
        const QVariant gerar = r["ST_GERAR_COMPRADOR"].value();
        const bool semRoyalties = gerar.isValid() && !gerar.isNull() && gerar.toString().trimmed() != QLatin1String("S");
        const bool consumidor = r["CT_CATEGORIA"].asString().trimmed() == QLatin1String("C");
        l.tipoComprador = semRoyalties ? QStringLiteral("Sem Royalties")
                                       : (consumidor ? QStringLiteral("Consumidor Final") : QStringLiteral("Revendedor"));
        l.nomeComprador = r["NM_PESQUISA"].asString();
        l.numero = r["NR_NOTA_FISCAL"].value();
        l.emissao = r["DT_EMISSAO"].asDate();
        l.primeiroVencto = r["DT_VENCTO_MIN"].asDate();
        l.ultimoVencto = r["DT_VENCTO_MAX"].asDate();
        l.quantidade = r["QT_PRODUTO"].asDecimal();
        if (l.quantidade != Decimal())
            l.precoVenda = shared::proportionRoundedHalfUp(r["VL_ITENS"].asDecimal(), um, l.quantidade, 4);
        l.precoTabela = r["VL_VENDA"].asDecimal();
        l.despesas = r["VL_ROY_DESPESA1"].asDecimal()
                     + shared::proportionRoundedHalfUp(r["VL_ROY_DESPESA2"].asDecimal(), filtro.cotacao, um, 4);
        if (!semRoyalties)
            l.precoBase = (consumidor ? l.precoVenda : l.precoTabela) - l.despesas;
        l.valorTotal = shared::proportionRoundedHalfUp(l.quantidade, l.precoBase, um, 4);
        if (!semRoyalties) {
            part::RegraParticipacao regra;
            regra.tipo = part::TipoPorId(r["ID_TP_PARTICIPACAO"].value());
            regra.fixa = r["PO_PARTICIPACAO_FIXA"].asDecimal();
            regra.por1 = r["PO_PARTICIPACAO_POR1"].asDecimal();
            if (!r["PO_PARTICIPACAO_MIN"].isNull())
                regra.minimo = r["PO_PARTICIPACAO_MIN"].asDecimal();
            if (!r["PO_PARTICIPACAO_MAX"].isNull())
                regra.maximo = r["PO_PARTICIPACAO_MAX"].asDecimal();
            l.poRoyalties = part::PercentualParticipacao(regra, l.precoBase);
        }
        l.poParticipacao = r["PO_PARTICIPACAO"].asDecimal();
        // quantity x base x royalty % x share %, rounded once.
        l.valorRoyalties = shared::proportionRoundedHalfUp(l.valorTotal, shared::productHalfEven(l.poRoyalties, l.poParticipacao),
                                                           cem * cem, 4);
        const Decimal financeiro = r["VL_FINANCEIRO"].asDecimal();
        if (financeiro > Decimal()) {
            const Decimal liquidado = r["VL_LIQUIDADO"].asDecimal();
            const Decimal pago = r["VL_PAGO"].asDecimal();
            l.liquidado = shared::proportionRoundedHalfUp(liquidado, l.valorRoyalties, financeiro, 4);
            l.pago = shared::proportionRoundedHalfUp(pago, l.valorRoyalties, financeiro, 4);
            l.saldo = shared::proportionRoundedHalfUp(liquidado - pago, l.valorRoyalties, financeiro, 4);
        }
        linhas.push_back(l);
    }
    return linhas;
}

void EscrevePlanilhaRoyalties(const QString& caminho, const std::vector<LinhaRoyalties>& linhas, const QString& mascaraQuantidade)
{
    static const char* cabecalho[] = {"Tipo Comprador", "Nome do Comprador", "Nº NF", "Emissão", "1º Vencto", "Últ. Vencto",
                                      "Qtde", "Preço Venda", "Preço Tabela", "Despesas", "Preço Base", "Valor Total",
                                      "% Royalties", "% Participação", "Valor Royalties", "Valor Liquidado", "Valor Pago",
                                      "Saldo a Pagar"};
    const QString fonte = QStringLiteral("Calibri");
    wb::CellFormat titulo;
    titulo.bold = true;
    titulo.fontName = fonte;
    wb::CellFormat texto;
    texto.fontName = fonte;
    wb::CellFormat data = texto;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    wb::CellFormat quantidade = texto;
    quantidade.numberFormat = wb::numberFormatCode(mascaraQuantidade.trimmed().isEmpty() ? QStringLiteral("###,##0.000")
                                                                                         : mascaraQuantidade.trimmed());
    wb::CellFormat valor = texto;
    valor.numberFormat = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
    wb::CellFormat percentual = texto;
    percentual.numberFormat = wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"));

    wb::Writer writer(caminho);
    wb::Sheet& folha = writer.addSheet(QStringLiteral("Royalties"));
    for (int c = 0; c < 18; ++c)
        folha.writeText(0, c, QString::fromUtf8(cabecalho[c]), titulo);
    int linha = 1;
    Decimal totais[18];
    for (const LinhaRoyalties& l : linhas) {
        const auto dataCel = [&](int c, const QDate& d) {
            if (d.isValid())
                folha.writeDate(linha, c, d, data);
            else
                folha.writeBlank(linha, c, texto);
        };
        folha.writeText(linha, 0, l.tipoComprador, texto);
        folha.writeText(linha, 1, l.nomeComprador, texto);
        bool numerico = false;
        const qlonglong numero = l.numero.toLongLong(&numerico);
        if (numerico)
            folha.writeNumber(linha, 2, static_cast<double>(numero), texto);
        else
            folha.writeText(linha, 2, l.numero.toString(), texto);
        dataCel(3, l.emissao);
        dataCel(4, l.primeiroVencto);
        dataCel(5, l.ultimoVencto);
        const Decimal valores[] = {l.quantidade,     l.precoVenda,     l.precoTabela,    l.despesas, l.precoBase, l.valorTotal,
                                   l.poRoyalties,    l.poParticipacao, l.valorRoyalties, l.liquidado, l.pago,     l.saldo};
        for (int i = 0; i < 12; ++i) {
            const int c = 6 + i;
            const wb::CellFormat& f = c == 6 ? quantidade : (c == 12 || c == 13) ? percentual : valor;
            folha.writeDecimal(linha, c, valores[i], f);
            totais[c] += valores[i];
        }
        ++linha;
    }
    if (!linhas.empty()) {
        wb::CellFormat negrito;
        negrito.bold = true;
        folha.writeText(linha, 5, QStringLiteral("Total:"), negrito);
        for (int c : {6, 11, 14, 15, 16, 17}) {
            const QString letra = wb::columnLetters(c + 1);
            folha.writeFormula(linha, c, QStringLiteral("=SUM(%1%2:%1%3)").arg(letra).arg(2).arg(linha), totais[c],
                               negrito);
        }
    }
    folha.fitColumns();
    writer.close();
}

ResultadoRoyalties GeraPlanilhasRoyalties(Transaction& tr, const FiltroRoyalties& filtro, const QString& pastaPrograma,
                                          const QString& mascaraQuantidade, const ProgressoRoyalties& progresso)
{
    ResultadoRoyalties res;
    for (const QString& relativa : {QStringLiteral("Excel"), QStringLiteral("Excel/Pagto de Royalties")}) {
        const QString caminho = QDir(pastaPrograma).filePath(relativa);
        if (!QDir().mkpath(caminho))
            throw std::runtime_error(
                (QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(caminho)).toStdString());
    }
    res.pasta = QDir(pastaPrograma).filePath(QStringLiteral("Excel/Pagto de Royalties"));
    const std::vector<ParRoyalties> pares = LeParesRoyalties(tr, filtro);
    QSet<QString> usados;
    int feitos = 0;
    for (const ParRoyalties& par : pares) {
        const QString caminho = QDir(res.pasta).filePath(NomePlanilhaRoyalties(par, filtro, usados));
        EscrevePlanilhaRoyalties(caminho, LeLinhasRoyalties(tr, filtro, par.idProprietario, par.idProduto), mascaraQuantidade);
        res.arquivos << caminho;
        if (progresso)
            progresso(++feitos, static_cast<int>(pares.size()));
    }
    return res;
}

}  // namespace reports::royalties
