/*
 * Streams the selected documents from the database into a workbook, one row each, with an audit
 * warning in the first column. One query brings the printed fields together with the sums and
 * flags the audit needs, so a row is judged without further statements. Each row is reduced to a
 * plain structure, tested against an ordered list of checks, then written cell by cell with a
 * running column index. With numbering on, two more columns show gaps in the document numbers and
 * missing XML files, which shifts the data columns by two. A failure while reading rows is
 * reported in the result, and the workbook is still closed with what was written.
 */
#include "reports/UnPlanilhaOperacoes.h"

#include "exchange/UnPastasNFe.h"
#include "platform/workbook/Workbook.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace reports {

namespace {

using platform::Decimal;
using platform::workbook::CellFormat;
using platform::workbook::Sheet;

// Uses the aliases `pe` and `tab` without defining them, so the selection's own joins must supply
// both and must come earlier in the statement. The left joins keep documents that have no address,
// carrier, NFe and so on; the three inner joins drop a document whose company, situation or
// movement type is not found.
const char* const kJuncoesPlanilha =
    " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
    " inner join fix_st_nf fsn on (fsn.id_st_nf = mc.id_st_nf)"
    " inner join fix_tp_mov_estoque tme on (tme.id_tp_mov_estoque = tab.id_tp_mov_estoque)"
    " left join cad_end_pessoa endereco on (endereco.id_pessoa = pe.id_pessoa and endereco.st_fatura = 'S')"
    " left join tab_cidade cidade on (cidade.id_cidade = endereco.id_cidade)"
    " left join cad_pessoa transp on (transp.id_pessoa = mc.id_transportadora)"
    " left join fix_tp_frete frete on (frete.id_tp_frete = mc.id_tp_frete)"
    " left join cad_pessoa vendedor on (vendedor.id_pessoa = mc.id_vendedor)"
    " left join tab_plano_pagto pagto on (pagto.id_plano_pagto = mc.id_plano_pagto)"
    " left join fix_tp_pagto tp_pagto on (tp_pagto.id_tp_pagto = mc.id_tp_pagto)"
    " left join fix_situacao_orcamento sit_orc on (sit_orc.id_situacao_orcamento = mc.id_situacao_orcamento)"
    " left join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
    " left join cad_conta conta on (conta.id_conta = mc.id_conta)"
    " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = nfe.id_ambiente_nfe and tot.id_tabela = 42)"
    " left join tab_opcao_tabela forma_emissao on (forma_emissao.id_opcao_tabela = nfe.id_forma_emissao_nfe"
    " and forma_emissao.id_tabela = 41)"
    " left join tab_opcao_tabela amb on (amb.id_opcao_tabela = nfe.id_ambiente_nfe)";

// The data columns after the audit (and numbering) columns.
const char* const kCabecalhos[] = {
    "Emissão", "Entrada/Saida", "Série", "Documento", "Situação", "Devolvido", "Operação", "Tipo E/S",
    "Nossa Zodurad", "Remetente/Destinatário", "Cidade", "Estado", "VALOR TOTAL", "BC ICMS", "ICMS",
    "BC ICMS ST", "ICMS ST", "Frete", "Seguro", "Outras", "Serviços", "Produtos", "IPI", "Desconto", "IRRF",
    "Transportador", "Tipo de Frete", "Vendedor", "Comissão", "Plano de Pagto", "Conta Cobrança",
    "Forma de Pagto", "Fase do Processo", "Data da Fase", "Ambiente Emissão NFe", "Forma de Emissão NFe",
    "Chave de Acesso NFe", "Situação Autorização NFe", "Protocolo Autorização NFe",
    "Situação Cancelamento NFe", "Protocolo Cancelamento NFe", "Observações",
};
// Taken from the headings, 42 here, and used to place the observations column. The row loop in
// GravaPlanilhaOperacoes writes its cells in this same order with no check between the two, so a
// column added here needs its cell written at the same position there.
constexpr int kColunasDados = int(std::size(kCabecalhos));

// These fill the 13 headings from "VALOR TOTAL" to "IRRF", in that order.
const char* const kValores[] = {
    "VL_TOTAL_NF", "VL_BASE_ICMS", "VL_ICMS", "VL_BASE_ICMS_SUBST", "VL_ICMS_SUBST", "VL_FRETE", "VL_SEGURO",
    "VL_OUT_DESPESAS", "VL_SERVICO", "VL_PRODUTOS", "VL_IPI", "VL_DESCONTO", "VL_RETENCAO_IR",
};

// An SQL sum over no rows is null, not zero. Keeping that difference lets the audit skip a
// document that has no items, services or instalments instead of comparing its value with 0.
std::optional<Decimal> somaOuNada(const platform::db::Rows& r, const char* coluna)
{
    if (r[coluna].isNull())
        return std::nullopt;
    return r[coluna].asDecimal();
}

// The codes are trimmed because the audit compares them as whole strings. The protocols are kept
// as read and trimmed where they are tested.
DadosAuditoriaOperacao dadosAuditoria(const platform::db::Rows& r)
{
    DadosAuditoriaOperacao d;
    d.notaEmpresa = r["ST_NOTA_EMPRESA"].asString() == QLatin1String("S");
    d.situacao = r["ID_ST_NF"].asInteger();
    d.imprimeNota = r["ST_IMPRIME_NOTA"].asString() == QLatin1String("S");
    d.financeiro = r["ST_FINANCEIRO"].asString() == QLatin1String("S");
    d.vlProdutos = r["VL_PRODUTOS"].asDecimal();
    d.vlServico = r["VL_SERVICO"].asDecimal();
    d.vlTotal = r["VL_TOTAL_NF"].asDecimal();
    d.somaItens = somaOuNada(r, "SOMA_ITENS");
    d.somaServicos = somaOuNada(r, "SOMA_SERVICOS");
    d.somaDuplicatas = somaOuNada(r, "SOMA_DUPLICATAS");
    d.ambiente = r["CD_AMBIENTE"].asString().trimmed();
    d.naoAutorizada = r["QT_NAO_AUTORIZADA"].asInteger() >= 1;
    d.stNfe = r["CD_ST_NFE"].asString().trimmed();
    d.protocolo = r["NO_PROTOCOLO_NFE"].asString();
    d.stCancelamento = r["CD_ST_CANCEL_NFE"].asString().trimmed();
    d.protocoloCancelamento = r["NO_PROT_CANCEL_NFE"].asString();
    d.anteriorExiste = r["ST_ANTERIOR"].asString() == QLatin1String("S");
    return d;
}

// The authorised XML files of the backup folders, listed once per folder
// (names in lower case: the transmitter and the program spell the suffix
// differently). Nothing is created.
class ArquivosAutorizados {
public:
    // Lists a company's folder for a month at the first question about it and answers later ones
    // from memory, so files that arrive during the run may not be seen. A malformed key or an
    // invalid date counts as not found, without looking at any folder.
    bool existe(const QString& cnpj, const QDate& emissao, const QString& chave)
    {
        if (!ChaveNFeValida(chave) || !emissao.isValid())
            return false;
        const QString mes = emissao.toString(QStringLiteral("yyyyMM"));
        const QString cnpjLimpo = cnpj.trimmed();
        QString pasta;
        const QString indice = cnpjLimpo + QLatin1Char('/') + mes;
        auto it = pastas_.find(indice);
        if (it == pastas_.end()) {
            QSet<QString> nomes;
            try {
                pasta = CaminhoPastaBackupNFe(cnpjLimpo, mes, false);
                const QDir dir(pasta);
                if (dir.exists())
                    for (const QString& n : dir.entryList(QDir::Files))
                        nomes.insert(n.toLower());
            } catch (const std::runtime_error&) {
                // A company without a usable CNPJ has no backup folder.
            }
            // An absent or unusable folder is stored as an empty set too, so it is not tried again
            // for the next document of that company and month.
            it = pastas_.insert(indice, nomes);
        }
        return it->contains((chave + QStringLiteral("-procNFe.xml")).toLower());
    }

private:
    // Keyed by trimmed CNPJ, a slash and the month of issue, as in "<cnpj>/202403"; the values are
    // lower-case file names.
    QHash<QString, QSet<QString>> pastas_;
};

}  // namespace

// The selection's condition is appended as it stands, so it must bring its own "where", while its
// order comes without "order by". The statement needs `ph_hoje` bound besides the selection's
// parameters.
QString SqlPlanilhaOperacoes(const SelecaoOperacoes& s)
{
    // The sums are subqueries and not joins, so a document with three items and two instalments is
    // not multiplied into six rows with inflated totals. Unauthorised NFe are counted for issue
    // dates before `ph_hoje`, which leaves out documents issued on that day. For `st_anterior`,
    // number 105 looks for 104 in the same company, series and model, a null model counting as 0;
    // operations that do not print get 'S' at once.
    return QStringLiteral(
               "select pe.nm_pesquisa as cliente, tot.ds_opcao_tabela as ds_amb_nfe,"
               " forma_emissao.ds_opcao_tabela as ds_forma_emissao, mc.dt_emissao, mc.id_nf_comercio,"
               " mc.dt_saida_entrada, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_st_nf, fsn.nm_st_nf, mc.id_empresa,"
               " coalesce(mc.id_modelo_doc, 0) as id_modelo_doc, mc.st_devolvido, tab.cd_interno, tab.cd_cfop,"
               " tab.st_imprime_nota, tab.st_financeiro, tab.st_nota_empresa, tme.ds_tp_mov_estoque,"
               " emp.nm_pessoa as nossa_empresa, emp.no_cnpj_cpf as cnpj_empresa, cidade.nm_cidade, cidade.sg_estado,"
               " mc.vl_total_nf, mc.vl_base_icms, mc.vl_icms, mc.vl_base_icms_subst, mc.vl_icms_subst, mc.vl_frete,"
               " mc.vl_seguro, mc.vl_out_despesas, mc.vl_servico, mc.vl_produtos, mc.vl_ipi, mc.vl_desconto,"
               " mc.vl_retencao_ir, mc.tx_obs_nf, transp.nm_pesquisa as transportador, frete.ds_tp_frete,"
               " vendedor.nm_pesquisa as vendedor, coalesce(mc.po_comissao, 0) as po_comissao, pagto.nm_plano_pagto,"
               " conta.nm_conta, tp_pagto.ds_tp_pagto, sit_orc.ds_situacao_orcamento, mc.dt_situacao_orcamento,"
               " nfe.cd_chave_acesso_nfe, nfe.cd_st_nfe, nfe.no_protocolo_nfe, nfe.cd_st_cancel_nfe,"
               " nfe.no_prot_cancel_nfe, amb.cd_opcao_tabela as cd_ambiente,"
               " (select sum(i.vl_total) from mov_nf_comercio_item i where i.id_nf_comercio = mc.id_nf_comercio)"
               " as soma_itens,"
               " (select sum(sv.vl_total_servico) from mov_nf_comercio_servico sv"
               " where sv.id_nf_comercio = mc.id_nf_comercio) as soma_servicos,"
               " (select sum(f.vl_documento) from mov_financeiro f where f.id_nf_comercio = mc.id_nf_comercio)"
               " as soma_duplicatas,"
               " (select count(*) from mov_nfe n where n.id_nf_comercio = mc.id_nf_comercio"
               " and n.cd_chave_acesso_nfe is not null and mc.dt_emissao < :ph_hoje"
               " and n.cd_st_nfe not in (100, 110, 205, 301, 302) and n.qt_media_resposta_nfe >= 0"
               " and (((mc.id_st_nf <> 4) and (n.no_protocolo_nfe is null))"
               " or ((mc.id_st_nf = 4) and (n.no_prot_cancel_nfe is null)))) as qt_nao_autorizada,"
               " case when tab.st_imprime_nota <> 'S' then 'S'"
               " when exists(select 1 from mov_nf_comercio ant where ant.id_empresa = mc.id_empresa"
               " and ant.ds_serie_nf = mc.ds_serie_nf and ant.nr_nota_fiscal = mc.nr_nota_fiscal - 1"
               " and coalesce(ant.id_modelo_doc, 0) = coalesce(mc.id_modelo_doc, 0)) then 'S' else 'N' end"
               " as st_anterior"
               " from mov_nf_comercio mc")
           + s.juncoes + QLatin1String(kJuncoesPlanilha) + s.condicao + QStringLiteral(" order by ") + s.ordem;
}

// Keeps the same joins as the main query, because the condition may name their aliases and because
// a join with several matches repeats a document in both. `ph_hoje` does not occur here, so the
// selection's parameters are enough.
QString SqlContaPlanilhaOperacoes(const SelecaoOperacoes& s)
{
    return QStringLiteral("select count(*) from mov_nf_comercio mc") + s.juncoes + QLatin1String(kJuncoesPlanilha)
           + s.condicao;
}

// Gives one warning per document: the first check that holds wins, so the order of the list is the
// order of priority. The flag in the result is true for the listed checks and false for "Arquivar
// Documento" and for no warning.
AvisoOperacao AuditaOperacao(const DadosAuditoriaOperacao& d)
{
    const bool aberto = d.situacao == 1 || d.situacao == 2 || d.situacao == 6;
    // Decided before the list, so an open document not issued by the company gets this text even
    // if its sums disagree. Once it is no longer open, it goes through the checks below like the
    // others.
    if (!d.notaEmpresa && aberto)
        return {QStringLiteral("Arquivar Documento"), false};
    // A missing sum never differs. With products of 100.00, items adding up to 90.00 give a
    // warning, while no items at all give none.
    const auto difere = [](const std::optional<Decimal>& soma, const Decimal& valor) { return soma && *soma != valor; };
    // Situation 1 satisfies both of the first two checks when the operation prints, and then
    // "Imprimir Documento" is shown; "Fechar Documento" appears for situation 1 when it does not
    // print. Situation 2 without printing goes on to the sums.
    const std::pair<bool, const char*> verificacoes[] = {
        {aberto && d.imprimeNota, "Imprimir Documento"},
        {d.situacao == 1, "Fechar Documento"},
        {difere(d.somaItens, d.vlProdutos), "Soma dos produtos não confere"},
        {difere(d.somaServicos, d.vlServico), "Soma dos serviços não confere"},
        {difere(d.somaDuplicatas, d.vlTotal) && d.situacao != 4 && d.financeiro, "Soma das duplicatas não confere"},
        {d.ambiente == QLatin1String("2"), "Excluir NFe homologação"},
        {d.naoAutorizada, "NFe não autorizada"},
        {d.stNfe == QLatin1String("100") && d.protocolo.trimmed().isEmpty(), "falta protocolo de autorização nfe"},
        {d.ambiente == QLatin1String("1") && d.stCancelamento != QLatin1String("101") && d.situacao == 4,
         "Cancelamento da NFe não autorizado"},
        {d.stCancelamento == QLatin1String("101") && d.protocoloCancelamento.trimmed().isEmpty(),
         "falta protocolo de cancelamento nfe"},
        {d.imprimeNota && !d.anteriorExiste, "Número anterior não encontrado"},
    };
    for (const auto& [condicao, texto] : verificacoes)
        if (condicao)
            return {QString::fromUtf8(texto), true};
    return {};
}

// The key is expected with its "NFe" prefix followed by 44 digits; the bare digits are refused.
bool ChaveNFeValida(const QString& chave)
{
    static const QRegularExpression formato(QStringLiteral("^NFe[0-9]{44}$"));
    return formato.match(chave).hasMatch();
}

// `total` is handed on to the progress callback and does not limit the rows.
ResultadoPlanilhaOperacoes GravaPlanilhaOperacoes(platform::db::Transaction& tr, const SelecaoOperacoes& s,
                                                  const OpcoesPlanilhaOperacoes& o, const QString& caminho, int total)
{
    namespace wb = platform::workbook;
    ResultadoPlanilhaOperacoes res;
    platform::db::Params params = s.params;
    params.emplace_back(QStringLiteral("ph_hoje"), o.hoje);
    // Runs outside the try block and before the writer exists, so an exception thrown here reaches
    // the caller and is not put in `res.erro`.
    platform::db::Rows r = platform::db::stream(tr, SqlPlanilhaOperacoes(s), params);

    wb::Writer w(caminho);
    Sheet& plan = w.addSheet();
    const bool numeracao = o.verificarNumeracao;
    // Column indexes count from 0. With numbering the data starts at 3 and the observations fall
    // in 44; without it they are 1 and 42.
    const int primeiraDados = numeracao ? 3 : 1;
    const int colObs = primeiraDados + kColunasDados - 1;

    CellFormat negrito;
    negrito.bold = true;
    plan.writeText(0, 0, QStringLiteral("Aviso de Alerta"), negrito);
    if (numeracao) {
        plan.writeText(0, 1, QStringLiteral("Saltou Numeração"), negrito);
        plan.writeText(0, 2, QStringLiteral("Faltou XML"), negrito);
    }
    for (int i = 0; i < kColunasDados; ++i)
        plan.writeText(0, primeiraDados + i, QString::fromUtf8(kCabecalhos[i]), negrito);

    CellFormat valor;
    // The fallback mask has a comma for decimals and goes through the mask conversion; the
    // commission format below is written with a point and uses the other function.
    valor.numberFormat = wb::maskFormatCode(o.mascaraValor.trimmed().isEmpty() ? QStringLiteral("###.##0,00")
                                                                              : o.mascaraValor.trimmed());
    CellFormat comissao;
    comissao.numberFormat = wb::numberFormatCode(QStringLiteral("##0.00 %"));
    CellFormat data;

    ArquivosAutorizados xml;
    // The previous row, for the gap formula's value.
    QString empresaAnterior, serieAnterior;
    qint64 numeroAnterior = 0;
    int linha = 1;
    try {
        for (; !r.eof(); r.next(), ++linha) {
            // Set before anything else in the row, so that after a failure the result names the
            // document being worked on.
            res.documento = r["NR_NOTA_FISCAL"].asString();
                const AvisoOperacao aviso = AuditaOperacao(dadosAuditoria(r));
                plan.writeText(linha, 0, aviso.texto);
                res.avisos = res.avisos || aviso.verificacao;

                const QDate emissao = r["DT_EMISSAO"].asDate();
                // Column 2 belongs to "Faltou XML" with numbering on; without it the same index is
                // "Entrada/Saida", so this must stay under the flag.
                if (numeracao && !xml.existe(r["CNPJ_EMPRESA"].asString(), emissao, r["CD_CHAVE_ACESSO_NFE"].asString()))
                    plan.writeText(linha, 2, QStringLiteral("Faltou"));

                int c = primeiraDados;
                const auto texto = [&](const char* coluna) { plan.writeText(linha, c++, r[coluna].asString()); };
                // The column advances even when there is no date, otherwise the cells after it
                // would slide under the wrong headings. The integer helper below does the same,
                // leaving null blank instead of showing 0.
                const auto dataOuVazio = [&](const char* coluna) {
                    if (!r[coluna].isNull() && r[coluna].asDate().isValid())
                        plan.writeDate(linha, c, r[coluna].asDate(), data);
                    ++c;
                };
                const auto inteiro = [&](const char* coluna) {
                    if (!r[coluna].isNull())
                        plan.writeNumber(linha, c, double(r[coluna].asInt64()));
                    ++c;
                };
                dataOuVazio("DT_EMISSAO");
                dataOuVazio("DT_SAIDA_ENTRADA");
                texto("DS_SERIE_NF");
                inteiro("NR_NOTA_FISCAL");
                texto("NM_ST_NF");
                texto("ST_DEVOLVIDO");
                texto("CD_INTERNO");
                texto("DS_TP_MOV_ESTOQUE");
                texto("NOSSA_EMPRESA");
                texto("CLIENTE");
                texto("NM_CIDADE");
                texto("SG_ESTADO");
                for (const char* v : kValores)
                    plan.writeDecimal(linha, c++, r[v].asDecimal(), valor);
                texto("TRANSPORTADOR");
                texto("DS_TP_FRETE");
                texto("VENDEDOR");
                plan.writeDecimal(linha, c++, r["PO_COMISSAO"].asDecimal(), comissao);
                texto("NM_PLANO_PAGTO");
                texto("NM_CONTA");
                texto("DS_TP_PAGTO");
                texto("DS_SITUACAO_ORCAMENTO");
                dataOuVazio("DT_SITUACAO_ORCAMENTO");
                texto("DS_AMB_NFE");
                texto("DS_FORMA_EMISSAO");
                // Drops the "NFe" prefix and shows the digits alone.
                plan.writeText(linha, c++, r["CD_CHAVE_ACESSO_NFE"].asString().mid(3));
                inteiro("CD_ST_NFE");
                texto("NO_PROTOCOLO_NFE");
                inteiro("CD_ST_CANCEL_NFE");
                texto("NO_PROT_CANCEL_NFE");
                texto("TX_OBS_NF");

                if (numeracao) {
                    const QString empresa = r["NOSSA_EMPRESA"].asString();
                    const QString serie = r["DS_SERIE_NF"].asString();
                    const qint64 numero = r["NR_NOTA_FISCAL"].asInt64();
                    // Gaps make sense only between rows sorted by document. In other orders each
                    // row gets "N/A" in the column after the observations, and column 1 stays
                    // empty. The first data row has no predecessor and gets no formula.
                    if (o.ordem != OrdemOperacoes::Documento)
                        plan.writeText(linha, colObs + 1, QStringLiteral("N/A"));
                    else if (linha > 1) {
                        // Rows count from 0 here, from 1 in the sheet.
                        const QString n = QString::number(linha + 1), a = QString::number(linha);
                        // The letters are fixed for the layout with numbering: F is the series, G
                        // the document number and L the company. Moving any of these columns, or
                        // the first data column, means changing them here.
                        const QString formula = QStringLiteral("=IF(AND(L%1=L%2,F%1=F%2,G%1<>(G%2+1)),G%1-G%2-1,\"\")").arg(n, a);
                        // Repeats the formula's test in code so that the cell is stored with its
                        // value already worked out. When 105 follows 102 in the same company and
                        // series, the value is 105 - 102 - 1 = 2 skipped numbers; a change of
                        // company or series gives an empty text.
                        if (empresa == empresaAnterior && serie == serieAnterior && numero != numeroAnterior + 1)
                            plan.writeFormula(linha, 1, formula, double(numero - numeroAnterior - 1));
                        else
                            plan.writeFormulaText(linha, 1, formula, QString());
                    }
                    // Must come after the comparison above, which still needs the previous row's
                    // values.
                    empresaAnterior = empresa;
                    serieAnterior = serie;
                    numeroAnterior = numero;
                }
                // Counted once the row is complete, so a row that fails halfway is not included,
                // although some of its cells may already be in the sheet.
                ++res.linhas;
                if (o.progresso)
                    o.progresso(res.linhas, total);
        }
    } catch (const std::exception& e) {
        // The error is kept as text and the function goes on, so the rows written before it still
        // end up in the closed workbook. The caller has to look at `erro` to tell a partial sheet
        // from a full one.
        res.erro = QString::fromUtf8(e.what());
    }
    plan.fitColumns();
    // Comes after the automatic fit so that this fixed width is the one that stands for the
    // observations.
    plan.setColumnWidth(colObs, 150);
    w.close();
    return res;
}

}  // namespace reports
