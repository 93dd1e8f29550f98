// The current accounts, account movements and finance registers of
// dmFinanceiro: statements and field declarations.

#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "shared/MainConnection.h"

#include <vector>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;

namespace {

struct Registro {
    DataSet* ds;
    const char* nome;
    const char* tabela;
    const char* sql;
};

}  // namespace

void TdmFinanceiro::PreparaContas()
{
    auto& c = shared::mainConnection();
    const Registro registros[] = {
        {&IBQ_MOV_CONTA, "IBQ_MOV_CONTA", "MOV_CONTA", "select * from mov_conta\norder by dt_movimento"},
        {&IBQ_CAD_CONTA, "IBQ_CAD_CONTA", "CAD_CONTA", "select * from cad_conta\norder by nm_conta"},
        {&IBQ_CentroCusto, "IBQ_CentroCusto", "TAB_CENTRO_CUSTO", "select * from TAB_CENTRO_CUSTO\norder by nm_centro_custo"},
        {&IBQ_GrupoCusto, "IBQ_GrupoCusto", "TAB_GRUPO_CUSTO", "select * from tab_grupo_custo"},
        {&IBQ_MotivoFinanceiro, "IBQ_MotivoFinanceiro", "TAB_MOTIVO_FINANC",
         "select * from TAB_MOTIVO_FINANC\norder by ds_motivo_financ"},
        {&IBQ_GruposMotivo, "IBQ_GruposMotivo", "TAB_GRUPO_MOTIVO", "select * from tab_grupo_motivo"},
        {&IBQ_CAD_MOTIVO_CONTABIL, "IBQ_CAD_MOTIVO_CONTABIL", "CAD_MOTIVO_CONTABIL", "select * from CAD_MOTIVO_CONTABIL"},
        {&IBQ_CAD_CONTA_CONTABIL_ESPECIFICA, "IBQ_CAD_CONTA_CONTABIL_ESPECIFICA", "CAD_CONTA_CONTABIL_ESPECIFICA",
         "select * from CAD_CONTA_CONTABIL_ESPECIFICA"},
        {&IBQ_TipoCobranca, "IBQ_TipoCobranca", "TAB_TP_COBRANCA", "select * from TAB_TP_COBRANCA\norder by ds_tp_cobranca"},
        {&IBQ_TAB_MOTIVO_CONTA, "IBQ_TAB_MOTIVO_CONTA", "TAB_MOTIVO_CONTA",
         "select * from tab_motivo_conta\norder by ds_motivo_conta"},
        {&IBQ_Grupo_Conta, "IBQ_Grupo_Conta", "TAB_GRUPO_CONTA", "select * from tab_grupo_conta"},
        {&IBQ_TAB_CONVERTE_HISTORICO_CONTA, "IBQ_TAB_CONVERTE_HISTORICO_CONTA", "TAB_CONVERTE_HISTORICO_CONTA",
         "select *  from TAB_CONVERTE_HISTORICO_CONTA\norder by ds_historico"},
        {&IBQ_CadastroCheque, "IBQ_CadastroCheque", "CAD_CHEQUE", "select * from cad_cheque\norder by nm_emitente"},
        {&IBQ_CadastroMoedaEstrangeira, "IBQ_CadastroMoedaEstrangeira", "TAB_MOEDA",
         "select *\nfrom tab_moeda\norder by cd_moeda, sb_moeda, nm_moeda"},
        {&IBQ_CadastroCotacaoMoedaEstrangeira, "IBQ_CadastroCotacaoMoedaEstrangeira", "MOV_COTACAO_MOEDA",
         "select *\nfrom mov_cotacao_moeda\norder by id_moeda, dt_cotacao_moeda, vl_cotacao_moeda"},
        {&IBQ_FaturaPrevisto, "IBQ_FaturaPrevisto", "TAB_FATURA_PREVISTO",
         "select *\nfrom tab_fatura_previsto\norder by NO_ANO, NO_MES, ID_EMPRESA"},
        {&IBQ_PrazoFaturamento, "IBQ_PrazoFaturamento", "TAB_FATURA_POR_PRAZO", "select *\nfrom tab_fatura_por_prazo"},
        {&IBQ_ConsultarPrevisaoVenda, "IBQ_ConsultarPrevisaoVenda", "MOV_PREV_VENDA_RECEB", "select * from MOV_PREV_VENDA_RECEB"},
        {&IBQ_Situacao_Cobranca, "IBQ_Situacao_Cobranca", "TAB_SITUACAO_COBRANCA", "select * from tab_situacao_cobranca"},
        {&IBQ_tp_Rateio, "IBQ_tp_Rateio", "TAB_TP_RATEIO", "Select * from tab_tp_Rateio"},
        {&IBQ_tp_rateio_valores, "IBQ_tp_rateio_valores", "TAB_TP_RATEIO_VALORES",
         "Select * \nfrom tab_tp_rateio_valores\nwhere id_tp_rateio = :idRateio"},
    };
    for (const Registro& r : registros) {
        r.ds->setDatabase(&c.IBDezeridi);
        r.ds->setTransaction(&c.IBTransaction);
        r.ds->objectName = QString::fromLatin1(r.nome);
        r.ds->setSql(QString::fromLatin1(r.sql));
    }

    const std::pair<Query*, const char*> listas[] = {
        {&IBQ_ConsultaCodigoMotivoContabil,
         "select mc.*, p.nm_pessoa as NM_EMPRESA from cad_motivo_contabil mc\n"
         "left join cad_pessoa p on p.id_pessoa = mc.id_empresa\n"
         "where mc.id_motivo_financ = :iidMotivoMovimentoFinanceiro"},
        {&IBQ_fix_instrucoes_cobranca, "select * from fix_edi_instrucoes_cobranca"},
        {&IBQ_ConsultarInstrucaoCobranca,
         "select * from fix_edi_instrucoes_cobranca\norder by cd_edi_banco, cd_edi_instrucoes_cobranca"},
        {&IBQ_TipoMovFinanceiro, "select * from fix_tp_mov_financ order by id_tp_mov_financ"},
        {&IBQ_TPPagto, "select * from fix_tp_pagto order by id_tp_pagto"},
        {&IBQ_FIX_TP_MOV_CONTA, "select * from fix_tp_mov_conta order by id_tp_mov_conta"},
        {&IBQ_Empresa, "select id_pessoa, nm_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa"},
        {&IBQ_PESSOAS, "select id_pessoa, nm_pessoa, nm_pesquisa from cad_pessoa order by nm_pesquisa"},
        {&IBQ_PesquisaCliente, "select * from cad_pessoa where id_pessoa = :id_pessoa"},
        {&IBQ_TAB_MOTIVO_FINANC, "select * from tab_motivo_financ order by ds_motivo_financ"},
        {&IBQ_TAB_CENTRO_CUSTO, "select * from tab_centro_custo order by nm_centro_custo"},
        {&IBQ_FichaFinanceira,
         "select mf.*, tm.ds_tp_mov_financ from mov_financeiro mf\n"
         "left join fix_tp_mov_financ tm on tm.id_tp_mov_financ = mf.id_tp_mov_financ\n"
         "where mf.id_pessoa = :id_pessoa\norder by mf.dt_vencto"},
        {&IBQ_Parametros, "select * from tab_parametro"},
    };
    for (const auto& [q, sql] : listas) {
        q->setDatabase(&c.IBDezeridi);
        q->setTransaction(&c.IBTransaction);
        q->setSql(QString::fromLatin1(sql));
    }
}

void TdmFinanceiro::DeclaraCamposContas()
{
    const std::pair<DataSet*, const char*> tabelas[] = {
        {&IBQ_MOV_CONTA, "MOV_CONTA"},
        {&IBQ_CAD_CONTA, "CAD_CONTA"},
        {&IBQ_CentroCusto, "TAB_CENTRO_CUSTO"},
        {&IBQ_GrupoCusto, "TAB_GRUPO_CUSTO"},
        {&IBQ_MotivoFinanceiro, "TAB_MOTIVO_FINANC"},
        {&IBQ_GruposMotivo, "TAB_GRUPO_MOTIVO"},
        {&IBQ_CAD_MOTIVO_CONTABIL, "CAD_MOTIVO_CONTABIL"},
        {&IBQ_CAD_CONTA_CONTABIL_ESPECIFICA, "CAD_CONTA_CONTABIL_ESPECIFICA"},
        {&IBQ_TipoCobranca, "TAB_TP_COBRANCA"},
        {&IBQ_TAB_MOTIVO_CONTA, "TAB_MOTIVO_CONTA"},
        {&IBQ_Grupo_Conta, "TAB_GRUPO_CONTA"},
        {&IBQ_TAB_CONVERTE_HISTORICO_CONTA, "TAB_CONVERTE_HISTORICO_CONTA"},
        {&IBQ_CadastroCheque, "CAD_CHEQUE"},
        {&IBQ_CadastroMoedaEstrangeira, "TAB_MOEDA"},
        {&IBQ_CadastroCotacaoMoedaEstrangeira, "MOV_COTACAO_MOEDA"},
        {&IBQ_FaturaPrevisto, "TAB_FATURA_PREVISTO"},
        {&IBQ_PrazoFaturamento, "TAB_FATURA_POR_PRAZO"},
        {&IBQ_ConsultarPrevisaoVenda, "MOV_PREV_VENDA_RECEB"},
        {&IBQ_Situacao_Cobranca, "TAB_SITUACAO_COBRANCA"},
        {&IBQ_tp_Rateio, "TAB_TP_RATEIO"},
        {&IBQ_tp_rateio_valores, "TAB_TP_RATEIO_VALORES"},
    };
    for (const auto& [ds, tabela] : tabelas)
        data::declareTableFields(*ds, QString::fromLatin1(tabela));

    auto exige = [](DataSet& ds, std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            ds.fieldDef(QString::fromLatin1(c)).required = true;
    };
    exige(IBQ_MOV_CONTA, {"ID_MOV_CONTA", "ID_CONTA", "DT_MOVIMENTO", "ID_MOTIVO_CONTA", "VL_MOVIMENTO"});
    exige(IBQ_CAD_CONTA, {"ID_CONTA", "NM_CONTA", "ID_TITULAR"});
    exige(IBQ_CadastroCheque,
          {"ID_CHEQUE", "CD_BANCO", "CD_AGENCIA", "CD_CONTA", "NR_CHEQUE", "VL_CHEQUE", "NM_EMITENTE", "ID_EMPRESA"});
    exige(IBQ_MotivoFinanceiro, {"ID_MOTIVO_FINANC", "DS_MOTIVO_FINANC", "ID_GRUPO_MOTIVO"});
    exige(IBQ_CAD_MOTIVO_CONTABIL, {"ID_MOTIVO_CONTABIL", "ID_EMPRESA", "ID_MOTIVO_FINANC", "CD_CONTA_CONTABIL"});
    exige(IBQ_CadastroCotacaoMoedaEstrangeira, {"ID_COTACAO_MOEDA", "ID_MOEDA", "DT_COTACAO_MOEDA", "VL_COTACAO_MOEDA"});
    exige(IBQ_FaturaPrevisto, {"ID_FATURA_PREVISTO", "ID_EMPRESA", "NO_MES", "NO_ANO", "VL_FATURA"});
    // The forecast's month, year, value and working days as the register shows them.
    for (const auto& [campo, formato] : {std::pair{"NO_MES", "00"}, {"NO_ANO", "0000"}, {"VL_FATURA", "###,###,##0.00"},
                                         {"QT_DIAS_UTEIS", "#0"}})
        IBQ_FaturaPrevisto.fieldDef(QString::fromLatin1(campo)).displayFormat = QString::fromLatin1(formato);
    exige(IBQ_PrazoFaturamento, {"ID_FATURA_POR_PRAZO", "ID_EMPRESA", "QT_PRAZO", "VL_FATURADO"});
    exige(IBQ_Situacao_Cobranca, {"ID_SITUACAO_COBRANCA", "DS_SITUACAO_COBRANCA"});
    IBQ_MotivoFinanceiro.fieldDef(QStringLiteral("ST_DOC_DUPLICADO")).displayLabel = QStringLiteral("Doc. Duplicado (S/N)");
    // Columns kept with the rows that the registers' grids do not list:
    // links to other records, marks of the reconciliation and of the
    // collection files, and the periods the forecasts work out.
    const std::pair<DataSet*, std::vector<const char*>> foraDaGrade[] = {
        {&IBQ_CadastroCheque, {"ID_FINANCEIRO"}},
        {&IBQ_CAD_MOTIVO_CONTABIL, {"ID_MOTIVO_FINANC"}},
        {&IBQ_CAD_CONTA, {"NO_EDI_COBRANCA_PROX"}},
        {&IBQ_MOV_CONTA, {"ID_MOV_FINANC", "ID_TP_MOV_CONTA", "ID_OFX", "ST_OFX"}},
        {&IBQ_FaturaPrevisto, {"PO_DESPESA", "PO_FATURADO", "VL_REC_LANCADA", "VL_REC_PREVISTA"}},
        {&IBQ_PrazoFaturamento, {"DT_INICIAL", "DT_FINAL"}},
    };
    for (const auto& [ds, campos] : foraDaGrade)
        for (const char* c : campos)
            ds->fieldDef(QString::fromLatin1(c)).visible = false;
    IBQ_Situacao_Cobranca.fieldDef(QStringLiteral("ST_LIBERADO_FINANCEIRO")).displayLabel =
        QStringLiteral("Liberado pelo Financeiro");
    IBQ_ConsultarPrevisaoVenda.fieldDef(QStringLiteral("PO_FAT_MEDIO")).displayLabel = QStringLiteral("% de Aplicação");
    // Every column of the forecast is required; amounts, percentages, terms
    // and dates each with their display format.
    for (const FieldDef& def : IBQ_ConsultarPrevisaoVenda.fieldDefs())
        if (def.kind == FieldKind::Data) {
            FieldDef& d = IBQ_ConsultarPrevisaoVenda.fieldDef(def.name);
            d.required = true;
            if (d.name.startsWith(QLatin1String("VL_")))
                d.displayFormat = QStringLiteral("###,###,##0.00");
            else if (d.name.startsWith(QLatin1String("PO_")))
                d.displayFormat = QStringLiteral("#,##0.00");
            else if (d.name.startsWith(QLatin1String("QT_")))
                d.displayFormat = QStringLiteral("#,##0");
            else if (d.name.startsWith(QLatin1String("DT_")))
                d.displayFormat = QStringLiteral("dd/mm/yyyy");
        }

    FieldDef dinheiro;
    dinheiro.name = QStringLiteral("calcPO_VENDA_DINHEIRO");
    dinheiro.kind = FieldKind::Calculated;
    dinheiro.type = FieldType::Numeric;
    dinheiro.scale = 2;
    dinheiro.precision = 18;
    dinheiro.displayFormat = QStringLiteral("#,##0.00");
    IBQ_ConsultarPrevisaoVenda.addField(dinheiro);
    FieldDef dia;
    dia.name = QStringLiteral("calcDiaSemana");
    dia.kind = FieldKind::Calculated;
    dia.type = FieldType::VarChar;
    dia.size = 30;
    IBQ_ConsultarPrevisaoVenda.addField(dia);
}
