#include "data/UnDmFinanceiro.h"

#include "data/UnCamposLista.h"
#include "data/UnDmDezeridi.h"
#include "shared/MainConnection.h"
#include "shell/UnRestricoesUsuario.h"

using platform::db::DataSet;

TdmFinanceiro* dmFinanceiro = nullptr;

namespace {

platform::db::Database* banco() { return &shared::mainConnection().IBDezeridi; }
platform::db::Transaction* transacao() { return &shared::mainConnection().IBTransaction; }

// The titles of the documents' fields and the columns the financial-movements
// grid shows.
void rotulosMovimentos(DataSet& ds)
{
    // The columns of the financial-movements grid: the names stand in for
    // the keys. The field list and the statement stay as they are (the
    // saves follow them); the screen puts the columns in its order.
    const data::TitulosCampos grade = {
        {"NO_DOCUMENTO", "Nº Documento"},
        {"DS_HISTORICO", "Histórico"},
        {"DT_EMISSAO", "Emissão"},
        {"DT_VENCTO", "Vencimento"},
        {"DT_BAIXA", "Data da Baixa"},
        {"DT_EXTRATO", "Data Extrato"},
        {"VL_DOCUMENTO", "Valor Documento"},
        {"VL_MULTA", "Multa"},
        {"VL_JUROS", "Valor Juros de Mora"},
        {"VL_DESCONTO", "Desconto"},
        {"VL_IRRF", "IRRF"},
        {"VL_PIS_RETIDO", "PIS Retido"},
        {"VL_COFINS_RETIDO", "COFINS Retido"},
        {"VL_CS_RETIDO", "CSLL Retido"},
        // The stored net amount: the amount paid or received once settled.
        {"VL_BAIXA", "Valor Pago"},
        {"NO_DOC_COBRANCA", "Doc. Cobrança"},
        {"nm_credor", "Credor/Devedor"},
        {"ds_motivo_financ", "Motivo do Movimento"},
        {"dsEmpresa", "Nossa Zodurad"},
        {"ds_tp_mov_financ", "Tipo de Movimento"},
        {"nm_Centro_Custo", "Centro de Custo"},
        {"ds_tp_cobranca", "Tipo de Cobrança"},
        {"lkForma_Pagamento", "Forma de Pagto"},
    };
    // Off the grid, named for the search and the sort.
    const data::TitulosCampos foraDaGrade = {
        {"DS_OBSERVACAO", "Anotações"},
        {"NO_REFERENCIA", "Nº Referência"},
        {"NO_REFERENCIA_ORIGINAL", "Nº Ref. Original"},
        {"DT_LIMITE_PAGTO", "Data Limite p/ Pagto"},
        {"VL_OUTROS", "Valor Complementar"},
        {"VL_MONETARIA", "Atualização Monetária"},
        {"VL_OUTROS_ACRESCIMOS", "Outros Acréscimos"},
        {"VL_ABATIMENTO", "Abatimento"},
        {"VL_OUTRAS_REDUCOES", "Outras Deduções"},
        {"VL_ISS_RETIDO", "ISS Retido"},
        {"VL_VARIACAO_CAMBIAL", "Variação Cambial"},
        {"ID_CONTA", "Conta Corrente"},
        {"lkSituacaoCobranca", "Situação da Cobrança"},
        {"NO_CHEQUE", "Nº Cheque"},
        {"DS_LINHA_DIGITAVEL", "Linha Digitável"},
        {"NO_EDI_ARQUIVO", "Número do Arquivo EDI"},
        {"DT_EDI_REMESSA", "Data de Geração EDI"},
        {"DT_EDI_RETORNO", "Data de Retorno EDI"},
        {"ID_CT_TRANSPORTE", "CT-e de Terceiros"},
        {"ID_ATUALIZA_KIT", "Nº Evento"},
        {"DS_DOC_ANEXO", "Demonstrativo"},
    };
    data::titulaCampos(ds, grade, foraDaGrade);
}

}  // namespace

TdmFinanceiro::TdmFinanceiro()
    : IBQ_Gen(banco(), transacao()),
      IBQ_Procura(banco(), transacao()),
      IBQ_Financeiro(banco(), transacao()),
      IBQ_Financeiro_NF(banco(), transacao()),
      IBQ_ALTERA_ID_CONTA(banco(), transacao()),
      IBQ_ALTERA_VALOR_MOV_CONTA(banco(), transacao()),
      IBQ_ALTERA_DATA_MOV_CONTA(banco(), transacao()),
      IBS_GEN_MOV_FINANCEIRO_DOC(banco(), transacao()),
      IBQ_TAB_MOTIVO_FINANC(banco(), transacao()),
      IBQ_Mov_Financeiro_CentroCusto(banco(), transacao()),
      qr_evento(banco(), transacao())
{
    IBQ_Financeiro.objectName = QStringLiteral("IBQ_Financeiro");
    // The login leaves a condition for users limited to some kinds of
    // documents; kept apart from the statement, it holds whatever statement
    // a screen or a search sets.
    IBQ_Financeiro.setSql(QStringLiteral("select * from MOV_FINANCEIRO"));
    IBQ_Financeiro.setRowRestriction(QStringLiteral("mf"), shell::userDataRestrictions().restricaoFinanceiro);
    IBQ_Financeiro_NF.objectName = QStringLiteral("IBQ_Financeiro_NF");
    IBQ_Financeiro_NF.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_nf_comercio = :id_nf_comercio "
                                            "order by no_documento"));
    for (DataSet* ds : {&IBQ_Financeiro, &IBQ_Financeiro_NF}) {
        // The key is drawn when the row is posted, so the rules of the post
        // and its log rows know the document they describe.
        ds->setGenerator({QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY"), QStringLiteral("ID_FINANCEIRO"), 1,
                          DataSet::GeneratorApply::OnPost});
        ds->forcedRefresh = true;
    }
    IBQ_ALTERA_ID_CONTA.setSql(
        QStringLiteral("update mov_conta set id_mov_financ = :id_mov_financ where id_mov_conta = :id_mov_conta"));
    IBQ_ALTERA_VALOR_MOV_CONTA.setSql(
        QStringLiteral("update mov_conta set vl_movimento = :vl_movimento where id_mov_conta = :id_mov_conta"));
    IBQ_ALTERA_DATA_MOV_CONTA.setSql(
        QStringLiteral("update mov_conta set dt_movimento = :dt_movimento where id_mov_conta = :id_mov_conta"));
    IBS_GEN_MOV_FINANCEIRO_DOC.setProcedureName(QStringLiteral("SP_GEN_MOV_FINANCEIRO_DOC"));
    IBQ_Mov_Financeiro_CentroCusto.setSql(
        QStringLiteral("Select * from Mov_Financeiro_centro_custo where id_financeiro = :id_financeiro"));
    qr_evento.setSql(QStringLiteral(
        "select DH_LOG_EVENTO,DS_LOG_OBSERVACAO, s.nm_usuario, s.nm_acesso, "
        "e.NM_EVENTO  ||' ' || Coalesce(campo.ds_campo, '') "
        "from MOV_LOG_CONTROLE c "
        "inner join sis_usuario s on s.id_usuario = c.id_log_usuario "
        "inner join FIX_LOG_EVENTO e on e.id_log_evento = c.id_log_evento "
        "left join fix_log_campo campo on campo.id_log_campo = c.id_log_campo "
        "where e.ID_LOG_TABELA =3 "
        "and c.id_log_registro =:id "
        "and c.id_log_usuario =:idUsuario "
        "order by DH_LOG_EVENTO desc"));
    PreparaContas();
    if (shared::mainConnection().IBDezeridi.connected())
        DeclaraCampos();
}

void TdmFinanceiro::DeclaraCampos()
{
    if (declarados_)
        return;
    data::declareTableFields(IBQ_Financeiro, QStringLiteral("MOV_FINANCEIRO"));
    data::declareTableFields(IBQ_Financeiro_NF, QStringLiteral("MOV_FINANCEIRO"));
    // The installments grid of the operation form.
    IBQ_Financeiro_NF.showFields({{QStringLiteral("NO_DOCUMENTO"), QStringLiteral("Parcela")},
                                  {QStringLiteral("DT_VENCTO"), QStringLiteral("Vencimento")},
                                  {QStringLiteral("VL_DOCUMENTO"), QStringLiteral("Valor")},
                                  {QStringLiteral("NO_DOC_COBRANCA"), QStringLiteral("Doc. Cobrança")},
                                  {QStringLiteral("DT_BAIXA"), QStringLiteral("Data Baixa")},
                                  {QStringLiteral("VL_BAIXA"), QStringLiteral("Valor Baixa")}});
    for (const char* valor : {"VL_DOCUMENTO", "VL_BAIXA"})
        IBQ_Financeiro_NF.fieldDef(QString::fromLatin1(valor)).displayFormat = QStringLiteral("###,###,##0.00");
    DeclaraCamposContas();
    declarados_ = true;
    using platform::db::FieldDef;
    using platform::db::FieldKind;
    using platform::db::FieldType;
    // The totals of a document (IBQ_Financeiro's OnCalcFields).
    for (const char* nome : {"VL_TOTAL_REDUCOES", "VL_TOTAL_ACRESCIMOS", "VL_PAGO", "VL_TOTAL_DESCONTOS"}) {
        FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.kind = FieldKind::Calculated;
        def.type = FieldType::Numeric;
        def.precision = 18;
        def.scale = 2;
        def.displayFormat = QStringLiteral("###,###,##0.00");
        IBQ_Financeiro.addField(def);
    }
    for (DataSet* ds : {&IBQ_Financeiro, &IBQ_Financeiro_NF})
        for (const char* nome : {"ID_FINANCEIRO", "ID_PESSOA", "ID_EMPRESA", "ID_MOTIVO_FINANC", "ID_TP_MOV_FINANC",
                                 "DT_EMISSAO", "DT_VENCTO", "VL_DOCUMENTO"})
            ds->fieldDef(QString::fromLatin1(nome)).required = true;
    IBQ_Financeiro.fieldDef(QStringLiteral("ID_SITUACAO_COBRANCA")).required = true;
    data::declaraCamposLista(IBQ_Financeiro, data::camposListaMovimentos());
    rotulosMovimentos(IBQ_Financeiro);
}
