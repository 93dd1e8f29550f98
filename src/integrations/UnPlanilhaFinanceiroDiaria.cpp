/*
 * Writes a worksheet of financial movements, one row each, with up to six cost-centre shares
 * spread sideways. A first query gathers the shares in memory by movement, and a second streams
 * the movements to EscrevePlanilhaDiaria, whose callback adds the shares and the billing fields to
 * each row. Both queries take their source and filter from origemFinanceiro, so they cover the
 * same movements. The column arrays, the titles and the fixed positions 32 and 50 describe one
 * layout and must change together.
 */
#include "integrations/UnPlanilhaFinanceiroDiaria.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"

#include <QHash>
#include <iterator>
#include <vector>

namespace integrations {

namespace {

using C = CelulaDiaria;
using platform::db::Rows;

// Columns 1 to 31 in order.
const ColunaDiaria kColunasFinanceiro[] = {
    {"pes.cd_pessoa", C::Apostrofo},
    {"mf.id_tp_mov_financ", C::Texto},
    {"tgm.nm_grupo_motivo", C::Apostrofo},
    {"tmf.ds_motivo_financ", C::Apostrofo},
    {"mf.no_documento", C::Apostrofo},
    {"mf.dt_emissao", C::Data},
    {"mf.ds_historico", C::Apostrofo},
    {"emp.cd_pessoa", C::Apostrofo},
    {"mf.dt_vencto", C::Data},
    {"mf.vl_documento", C::Valor},  // 10
    {"mf.vl_outros", C::Valor},
    {"mf.no_doc_cobranca", C::Apostrofo},
    {"tsc.ds_situacao_cobranca", C::Apostrofo},
    {"mf.dt_situacao_cobranca", C::Data},
    {"mf.ds_observacao", C::Apostrofo},
    {"mf.dt_baixa", C::Data},
    {"mf.vl_irrf", C::Valor},  // 17
    {"mf.vl_pis_retido", C::Valor},
    {"mf.vl_cofins_retido", C::Valor},
    {"mf.vl_cs_retido", C::Valor},
    {"mf.vl_desconto", C::Valor},
    {"mf.vl_abatimento", C::Valor},
    {"mf.vl_outras_reducoes", C::Valor},
    {"mf.vl_monetaria", C::Valor},
    {"mf.vl_multa", C::Valor},
    {"mf.vl_juros", C::Valor},
    {"mf.vl_outros_acrescimos", C::Valor},
    {"ftp.ds_tp_pagto", C::Apostrofo},  // 28
    {"cco.nm_conta", C::Apostrofo},
    {"ttr.ds_tp_rateio", C::Apostrofo},
    {"mf.id_nf_comercio", C::Texto},  // 31
};
// The shares start in column 32, right after these, so a new entry here also moves the 32 and the
// 50 used in the callback and needs its title.
static_assert(std::size(kColunasFinanceiro) == 31);

// Columns 50 to 59, after the cost-centre shares.
const ColunaDiaria kColunasCobrancaFinanceiro[] = {
    {"mf.id_edi_instrucoes_cobranca_1", C::Texto},
    {"mf.id_edi_instrucoes_cobranca_2", C::Texto},
    {"mf.no_edi_dias_instrucao_1", C::Texto},
    {"mf.no_edi_dias_instrucao_2", C::Texto},
    {"mf.ds_edi_instrucoes_cobranca", C::Apostrofo},
    {"mf.st_calc_comissao", C::Apostrofo},
    {"mf.st_estornar_comissao", C::Apostrofo},
    {"mf.cd_edi_especie_titulo", C::Apostrofo},
    {"mf.cd_edi_identificacao", C::Apostrofo},
    {"mf.st_edi_gerar_arquivo", C::Apostrofo},
};

// Six shares of three columns fill 32 to 49. Another number would move the billing columns, whose
// start at 50 is written out in the callback.
constexpr int kRateiosFinanceiro = 6;

// One share as it goes to the sheet: two texts and an amount, in the order of their three columns.
struct RateioDiario {
    QString grupo, centro;
    platform::Decimal valor;
};

// Gives the common tail of both queries. The "%1" stands before the where so that each caller can
// put in its own joins with arg, which must be called even when there is nothing to add. The inner
// join leaves out movements without a reason row, and the accounting filter needs that table.
// There is a lower bound only: everything included from the start on is taken.
QString origemFinanceiro(const FiltroExportacao& filtro)
{
    return QStringLiteral(" from mov_financeiro mf inner join tab_motivo_financ tmf on tmf.id_motivo_financ = mf.id_motivo_financ")
           + QStringLiteral("%1 where mf.dh_log_inc >= :inicio")
           + (filtro.apenasContabil ? QStringLiteral(" and tmf.st_exporta_contab = 'S'") : QString());
}

}  // namespace

// The titles follow the cell positions one by one: 31 fields, 18 for the shares and 10 for
// billing, 59 in all. A title out of place would label another column's data.
QStringList TitulosPlanilhaFinanceiro()
{
    QStringList t = {QStringLiteral("Código da Pessoa"), QStringLiteral("Tipo de Movimento"),
                     QStringLiteral("Grupo do Motivo"), QStringLiteral("Motivo"),
                     QStringLiteral("Nº do Documento"), QStringLiteral("Emissão"),
                     QStringLiteral("Histórico"), QStringLiteral("Código da Empresa"),
                     QStringLiteral("Vencimento"), QStringLiteral("Valor do Documento"),
                     QStringLiteral("Outros Valores"), QStringLiteral("Nº do Documento de Cobrança"),
                     QStringLiteral("Situação de Cobrança"), QStringLiteral("Data da Situação de Cobrança"),
                     QStringLiteral("Observação"), QStringLiteral("Data da Baixa"),
                     QStringLiteral("IRRF Retido"), QStringLiteral("PIS Retido"),
                     QStringLiteral("COFINS Retido"), QStringLiteral("CSLL Retido"),
                     QStringLiteral("Desconto"), QStringLiteral("Abatimento"),
                     QStringLiteral("Outras Reduções"), QStringLiteral("Correção Monetária"),
                     QStringLiteral("Multa"), QStringLiteral("Juros"),
                     QStringLiteral("Outros Acréscimos"), QStringLiteral("Tipo de Pagamento"),
                     QStringLiteral("Conta"), QStringLiteral("Tipo de Rateio"),
                     QStringLiteral("Operação Comercial")};
    // Each turn adds three titles in the order the callback writes the cells: k = 1 covers columns
    // 32 to 34 and k = 6 covers 47 to 49.
    for (int k = 1; k <= kRateiosFinanceiro; ++k)
        t << QStringLiteral("Grupo de Custo %1").arg(k) << QStringLiteral("Centro de Custo %1").arg(k)
          << QStringLiteral("Valor do Rateio %1").arg(k);
    t << QStringLiteral("Instrução de Cobrança 1") << QStringLiteral("Instrução de Cobrança 2")
      << QStringLiteral("Dias da Instrução 1") << QStringLiteral("Dias da Instrução 2")
      << QStringLiteral("Instruções de Cobrança") << QStringLiteral("Calcula Comissão")
      << QStringLiteral("Estorna Comissão") << QStringLiteral("Espécie do Título")
      << QStringLiteral("Identificação") << QStringLiteral("Gera Arquivo de Cobrança");
    return t;
}

int GeraPlanilhaMovimentosFinanceiros(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                                      const ProgressoPlanilha& progresso)
{
    // The same start in the two forms the calls below take. Only the date is used, so a start at
    // 14:30 takes in the whole day. If the two differed, movements could appear without their
    // shares.
    const QVariantMap parametros{{QStringLiteral("inicio"), filtro.inicio.date()}};
    platform::db::Params p{{QStringLiteral("inicio"), filtro.inicio.date()}};

    // The shares of the movements of the window, by movement.
    QHash<int, std::vector<RateioDiario>> rateios;
    // Has to finish before the sheet is written, because the callback looks the shares up here.
    // The ordering by share id decides which six are kept and in which columns they stand.
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select mfc.id_financeiro, tgc.nm_grupo_custo, tcc.nm_centro_custo, mfc.vl_rateio")
                 + origemFinanceiro(filtro).arg(
                     QStringLiteral(" inner join mov_financeiro_centro_custo mfc on mfc.id_financeiro = mf.id_financeiro"
                                    " left join tab_centro_custo tcc on tcc.id_centro_custo = mfc.id_centro_custo"
                                    " left join tab_grupo_custo tgc on tgc.id_grupo_custo = tcc.id_grupo_custo"))
                 + QStringLiteral(" order by mfc.id_financeiro, mfc.id_financeiro_centro_custo"),
             p);
         !r.eof(); r.next()) {
        // Creates the movement's list on its first share; movements without shares get no entry,
        // because of the inner join.
        auto& lista = rateios[r[0].asInteger()];
        // Shares after the sixth are left out; a seventh would start in column 50 and run into the
        // billing fields.
        if (lista.size() < kRateiosFinanceiro)
            lista.push_back({r[1].asString(), r[2].asString(), r[3].asDecimal()});
    }

    // The select order fixes the indexes used in the callback: fields 0 to 30 are the main
    // columns, 31 to 40 the billing ones and 41 the movement's id, which is read but not shown.
    // Lookup tables are left joined so that a movement without, say, an account still gets its
    // row. The id in the ordering settles movements included at the same moment.
    QString sql = QStringLiteral("select ") + ListaColunasDiaria(kColunasFinanceiro, int(std::size(kColunasFinanceiro)))
                  + QStringLiteral(", ")
                  + ListaColunasDiaria(kColunasCobrancaFinanceiro, int(std::size(kColunasCobrancaFinanceiro)))
                  + QStringLiteral(", mf.id_financeiro")
                  + origemFinanceiro(filtro).arg(
                      QStringLiteral(" left join tab_grupo_motivo tgm on tgm.id_grupo_motivo = tmf.id_grupo_motivo"
                                     " left join cad_pessoa pes on pes.id_pessoa = mf.id_pessoa"
                                     " left join cad_pessoa emp on emp.id_pessoa = mf.id_empresa"
                                     " left join tab_situacao_cobranca tsc on tsc.id_situacao_cobranca = mf.id_situacao_cobranca"
                                     " left join fix_tp_pagto ftp on ftp.id_tp_pagto = mf.id_tp_pagto"
                                     " left join cad_conta cco on cco.id_conta = mf.id_conta"
                                     " left join tab_tp_rateio ttr on ttr.id_tp_rateio = mf.id_tp_rateio"))
                  + QStringLiteral(" order by mf.dh_log_inc, mf.id_financeiro");
    const int campos = int(std::size(kColunasFinanceiro));
    const int cobranca = int(std::size(kColunasCobrancaFinanceiro));
    return EscrevePlanilhaDiaria(
        tr, sql, parametros, kColunasFinanceiro, campos, caminho, progresso,
        [&](platform::workbook::Sheet& folha, int linha, Rows& r) {
            // Columns are counted from 1 here and from 0 by the sheet, hence the subtractions: the
            // first share goes to sheet columns 31, 32 and 33.
            int coluna = 32;
            // value() gives an empty list for a movement without shares and does not add it to the
            // hash; the cells 32 to 49 are then not written.
            for (const RateioDiario& rateio : rateios.value(r[campos + cobranca].asInteger())) {
                folha.writeText(linha - 1, coluna - 1, rateio.grupo);
                folha.writeText(linha - 1, coluna, rateio.centro);
                folha.writeDecimal(linha - 1, coluna + 1, rateio.valor, FormatoValorDiario());
                coluna += 3;
            }
            // Positioned from 50 and not from coluna, so the billing fields stay in place however
            // many shares the movement has. Here i = 0 reads field 31 of the row.
            for (int i = 0; i < cobranca; ++i)
                EscreveCelulaDiaria(folha, linha, 50 + i, kColunasCobrancaFinanceiro[i].tipo, r[campos + i]);
        },
        TitulosPlanilhaFinanceiro());
}

}  // namespace integrations
