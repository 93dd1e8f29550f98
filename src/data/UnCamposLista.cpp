#include "data/UnCamposLista.h"

#include "data/UndmLookUp.h"

#include <algorithm>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::Query;

namespace data {

namespace {

void liga(FieldDef& def, const CampoLista& c)
{
    const QString lista = QString::fromLatin1(c.lista);
    if (!dmLookUp || !dmLookUp->possui(lista)) {
        def.lookupDataSet = nullptr;
        return;
    }
    const ListaLookUp& d = dmLookUp->descricao(lista);
    def.lookupDataSet = &dmLookUp->lista(lista);
    def.lookupKeyFields = c.chaveLista ? QString::fromLatin1(c.chaveLista).toUpper() : d.chave;
    def.lookupResultField = c.exibeLista ? QString::fromLatin1(c.exibeLista).toUpper() : d.exibe;
}

}  // namespace

void declaraCamposLista(DataSet& dataSet, const CamposLista& campos)
{
    for (const CampoLista& c : campos) {
        const QString nome = QString::fromLatin1(c.nome);
        if (dataSet.findFieldDef(nome))
            continue;
        FieldDef def;
        def.name = nome;
        def.kind = FieldKind::Lookup;
        def.size = 50;
        def.keyFields = QString::fromLatin1(c.chave);
        liga(dataSet.addField(def), c);
    }
}

void reabreCamposLista(DataSet& dataSet, const CamposLista& campos) { ligaCamposLista(dataSet, campos, {}); }

void ligaCamposLista(DataSet& dataSet, const CamposLista& campos, const ListasProprias& proprias)
{
    for (const CampoLista& c : campos) {
        const QString nome = QString::fromLatin1(c.nome);
        if (!dataSet.findFieldDef(nome))
            continue;
        FieldDef& def = dataSet.fieldDef(nome);
        const auto propria = std::find_if(proprias.begin(), proprias.end(), [&nome](const auto& p) {
            return p.first.compare(nome, Qt::CaseInsensitive) == 0;
        });
        if (propria != proprias.end() && propria->second && propria->second->columns().size() >= 2) {
            Query* lista = propria->second;
            def.lookupDataSet = lista;
            def.lookupKeyFields = lista->columns()[0].name;
            def.lookupResultField = lista->columns()[1].name;
            continue;
        }
        liga(def, c);
        if (def.lookupDataSet)
            dmLookUp->Reabre(QString::fromLatin1(c.lista));
    }
}

const CamposLista& camposListaMovimentos()
{
    static const CamposLista campos = {
        {"nm_credor", "ID_PESSOA", "IBQ_Pessoas"},
        {"ds_motivo_financ", "ID_MOTIVO_FINANC", "IBQ_Tab_Motivo_Financ"},
        {"dsEmpresa", "ID_EMPRESA", "IBQ_Empresa"},
        {"ds_tp_mov_financ", "ID_TP_MOV_FINANC", "IBQ_MotivoFinanc"},
        {"nm_Centro_Custo", "ID_CENTRO_CUSTO", "IBQ_CentroCusto"},
        {"ds_tp_cobranca", "ID_TP_COBRANCA", "IBQ_TipoCobranca"},
        {"lkForma_Pagamento", "ID_TP_PAGTO", "IBQ_TP_Pagto"},
        {"lkSituacaoCobranca", "ID_SITUACAO_COBRANCA", "IBQ_SituacaoCobranca"},
    };
    return campos;
}

const CamposLista& camposListaNaturezas()
{
    static const CamposLista campos = {
        {"ds_tp_mov_estoque", "ID_TP_MOV_ESTOQUE", "IBQ_Mov_Estoque"},
    };
    return campos;
}

const CamposLista& camposListaSituacaoApp()
{
    static const CamposLista campos = {
        // The row keeps the situation's one-letter code.
        {"lkDescricaoSituacaoApp", "ST_SITUACAO_APP", "IBQ_FIX_SITUACAO_APP_FORCA_VENDA", "CD_SITUACAO_APP_FORCA_VENDA",
         "DS_SITUACAO_APP_FORCA_VENDA"},
    };
    return campos;
}

const CamposLista& camposListaFormasPagamento()
{
    static const CamposLista campos = {
        {"lkTipoPagtoNFe", "ID_TP_PAGTO_NFE", "IBQ_FormaPagtoNFe"},
    };
    return campos;
}

const CamposLista& camposListaPessoas()
{
    static const CamposLista campos = {
        {"nm_atividade", "ID_ATIVIDADE", "IBQ_Atividade"},
        {"nmRegiaoVenda", "ID_REGIAO_VENDA", "IBQ_Regiao_Venda"},
        {"nm_potencial", "ID_POTENCIAL", "IBQ_Potencial"},
        {"nm_situacao_credito", "ID_ST_CREDITO", "IBQ_SituacaoCredito"},
        {"lkSituacao", "ID_ST_PESSOA", "IBQ_Situacao"},
        {"lkGrupoEmpresa", "ID_GRUPO_EMPRESA", "IBQ_Grupo_Empresa"},
        {"lkSituacaoCredito", "ID_ST_CREDITO", "IBQ_SituacaoCredito"},
        {"nm_natureza", "ID_NAT_OPERACAO", "IBQ_Nat_Operacao"},
        {"nm_tabelaPreco", "ID_TABELA_PRECO", "IBQ_TabelaPreco"},
        {"nm_planoPagto", "ID_PLANO_PAGTO", "IBQ_PlanoPagamento"},
        // The CT-e's collection account.
        {"nm_contaCobranca", "ID_CONTA_CT", "IBQ_Conta"},
        {"nm_formaPAgot", "ID_TP_PAGTO", "IBQ_TP_Pagto"},
        // The row keeps the situation's one-letter code.
        {"lkDescricaoSituacaoApp", "ST_SITUACAO_APP", "IBQ_FIX_SITUACAO_APP_FORCA_VENDA", "CD_SITUACAO_APP_FORCA_VENDA",
         "DS_SITUACAO_APP_FORCA_VENDA"},
    };
    return campos;
}

}  // namespace data
