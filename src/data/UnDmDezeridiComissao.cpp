// The commission settings, adjustments and movements of DmDezeridi:
// statements and field declarations.

#include "data/UnDmDezeridi.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::Query;

void TDmDezeridi::PreparaComissoes()
{
    auto& c = shared::mainConnection();
    auto prepara = [&c](DataSet& ds, const char* nome, const char* sql) {
        ds.setDatabase(&c.IBDezeridi);
        ds.setTransaction(&c.IBTransaction);
        ds.objectName = QString::fromLatin1(nome);
        ds.setSql(QString::fromLatin1(sql));
    };
    prepara(IBQ_AcertoComissao, "IBQ_AcertoComissao", "select * from mov_acerto_comissao");
    // An adjustment's movements go with it in the same statement, so a
    // delete the database refuses leaves both in place.
    IBQ_AcertoComissao.setDeleteSql(QStringLiteral("execute procedure SP_EXCLUI_ACERTO_COMISSAO :OLD_ID_ACERTO_COMISSAO"));
    for (Query* lista : {&IBQ_Representante, &IBQ_Empresa}) {
        lista->setDatabase(&c.IBDezeridi);
        lista->setTransaction(&c.IBTransaction);
    }
    IBQ_Representante.setSql(QStringLiteral("select * from CAD_PESSOA where ct_represent = 'S' order by nm_pessoa"));
    IBQ_Empresa.setSql(QStringLiteral("select * from CAD_PESSOA where ct_empresa = 'S' order by nm_pesquisa"));

    prepara(IBQ_Comissao_Cond_Pagto, "IBQ_Comissao_Cond_Pagto", "select * from tab_comissao_cond_pagto");
    prepara(IBQ_Comissao_Vendedor, "IBQ_Comissao_Vendedor", "select * from tab_comissao_vendedor");
    prepara(IBQ_ComissaoTabela, "IBQ_ComissaoTabela", "select * from tab_comissao_vendedor_faixa");
    prepara(IBQ_TAB_COMISSAO_POR_VENDEDOR, "IBQ_TAB_COMISSAO_POR_VENDEDOR", "select * from tab_comissao_por_vendedor");
    prepara(IBQ_TAB_COMISSAO_ESCALONAMENTO, "IBQ_TAB_COMISSAO_ESCALONAMENTO", "select * from TAB_COMISSAO_ESCALONAMENTO");
    prepara(IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX, "IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX",
            "select * from TAB_COMISSAO_ESCALONAMENTO_FAIX");
    prepara(IBQ_MOV_COMISSAO_ESCALONAMENTO, "IBQ_MOV_COMISSAO_ESCALONAMENTO",
            "select * from MOV_COMISSAO_ESCALONAMENTO\norder by no_ano_competencia desc, no_mes_competencia desc");
    IBQ_MOV_COMISSAO_ESCALONAMENTO.cachedUpdates = false;
    prepara(IBQ_MovComissao, "IBQ_MovComissao", "select * from mov_comissao where 0=1");
    prepara(IBQ_ConsultaComissaoGerada, "IBQ_ConsultaComissaoGerada", "select *\nfrom mov_comissao mc");
    IBQ_ConsultaComissaoGerada.setUpdateObject(false);
    prepara(IBQ_Sugerir_Comissao, "IBQ_Sugerir_Comissao", "select * from FIX_SUGERIR_COMISSAO\norder by id_sugerir_comissao");
    IBQ_Sugerir_Comissao.cachedUpdates = false;
}

void TDmDezeridi::DeclaraCamposComissoes()
{
    data::declareTableFields(IBQ_AcertoComissao, QStringLiteral("MOV_ACERTO_COMISSAO"));
    data::declareTableFields(IBQ_Comissao_Cond_Pagto, QStringLiteral("TAB_COMISSAO_COND_PAGTO"));
    data::declareTableFields(IBQ_Comissao_Vendedor, QStringLiteral("TAB_COMISSAO_VENDEDOR"));
    data::declareTableFields(IBQ_ComissaoTabela, QStringLiteral("TAB_COMISSAO_VENDEDOR_FAIXA"));
    data::declareTableFields(IBQ_TAB_COMISSAO_POR_VENDEDOR, QStringLiteral("TAB_COMISSAO_POR_VENDEDOR"));
    data::declareTableFields(IBQ_TAB_COMISSAO_ESCALONAMENTO, QStringLiteral("TAB_COMISSAO_ESCALONAMENTO"));
    data::declareTableFields(IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX, QStringLiteral("TAB_COMISSAO_ESCALONAMENTO_FAIX"));
    data::declareTableFields(IBQ_MOV_COMISSAO_ESCALONAMENTO, QStringLiteral("MOV_COMISSAO_ESCALONAMENTO"));
    data::declareTableFields(IBQ_MovComissao, QStringLiteral("MOV_COMISSAO"));
    data::declareTableFields(IBQ_ConsultaComissaoGerada, QStringLiteral("MOV_COMISSAO"));
    data::declareTableFields(IBQ_Sugerir_Comissao, QStringLiteral("FIX_SUGERIR_COMISSAO"));

    auto exige = [](DataSet& ds, std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            ds.fieldDef(QString::fromLatin1(c)).required = true;
    };
    auto rotulo = [](DataSet& ds, const char* campo, const char* texto) {
        ds.fieldDef(QString::fromLatin1(campo)).displayLabel = QString::fromUtf8(texto);
    };
    auto formato = [](DataSet& ds, const char* campo, const char* texto) {
        ds.fieldDef(QString::fromLatin1(campo)).displayFormat = QString::fromLatin1(texto);
    };
    auto lookup = [](DataSet& ds, const char* nome, const char* rotulo, const char* chave, Query* lista) {
        FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.kind = FieldKind::Lookup;
        def.size = 50;
        def.displayLabel = QString::fromUtf8(rotulo);
        def.keyFields = QString::fromLatin1(chave);
        def.lookupDataSet = lista;
        def.lookupKeyFields = QStringLiteral("ID_PESSOA");
        def.lookupResultField = QStringLiteral("NM_PESQUISA");
        ds.addField(def);
    };

    auto& a = IBQ_AcertoComissao;
    exige(a, {"ID_ACERTO_COMISSAO", "DT_PAGAMENTO", "ID_VENDEDOR", "VL_ACERTO", "TP_ACERTO", "ST_IRRF", "DS_ACERTO",
              "ID_EMPRESA"});
    rotulo(a, "DT_PAGAMENTO", "Data do Acerto");
    rotulo(a, "ID_VENDEDOR", "Vendedor");
    rotulo(a, "VL_ACERTO", "Valor do Acerto");
    rotulo(a, "TP_ACERTO", "Tipo de Acerto (D/A)");
    rotulo(a, "ST_IRRF", "Descontar IRRF (S/N)");
    rotulo(a, "DS_ACERTO", "Histórico");
    rotulo(a, "ID_EMPRESA", "Zodurad");
    rotulo(a, "ID_COMISSAO_GERADA", "Protocolo do Pagto");
    rotulo(a, "ID_COMISSAO_ESTORNADA", "Protocolo do Estorno");
    formato(a, "VL_ACERTO", "#,###,###,##0.00");
    a.fieldDef(QStringLiteral("VL_ACERTO")).editFormat = QStringLiteral("#,###,###,##0.00");
    formato(a, "ID_COMISSAO_GERADA", "#,000");
    formato(a, "ID_COMISSAO_ESTORNADA", "#,000");
    lookup(a, "nm_representante", "Representante", "ID_VENDEDOR", &IBQ_Representante);
    lookup(a, "nm_empresa", "Nossa Zodurad", "ID_EMPRESA", &IBQ_Empresa);

    auto& cp = IBQ_Comissao_Cond_Pagto;
    exige(cp, {"ID_COMISSAO_COND_PAGTO", "ID_EMPRESA"});
    rotulo(cp, "PO_DESCONTO_MAX", "Desconto Máximo Pemitido");
    rotulo(cp, "PO_COMISSAO", "Comissão do Vendedor");

    exige(IBQ_Comissao_Vendedor, {"ID_COMISSAO_VENDEDOR", "NM_COMISSAO_VENDEDOR"});
    rotulo(IBQ_Comissao_Vendedor, "NM_COMISSAO_VENDEDOR", "Nome da Tabela");
    exige(IBQ_ComissaoTabela, {"ID_COMISSAO_VENDEDOR_FAIXA", "ID_COMISSAO_VENDEDOR", "DS_FAIXA_PRECO", "PO_COMISSAO"});

    exige(IBQ_TAB_COMISSAO_ESCALONAMENTO, {"ID_COMISSAO_ESCALONAMENTO", "DS_COMISSAO_ESCALONAMENTO"});
    rotulo(IBQ_TAB_COMISSAO_ESCALONAMENTO, "DS_COMISSAO_ESCALONAMENTO", "Nome da Tabela de Escalonamento");
    auto& f = IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX;
    exige(f, {"ID_COMISSAO_ESCALONAMENTO_FAIX", "ID_COMISSAO_ESCALONAMENTO", "VL_FAIXA_VALOR", "PO_COMISSAO"});
    rotulo(f, "VL_FAIXA_VALOR", "Início da Faixa");
    rotulo(f, "VL_FAIXA_VALOR_FINAL", "Final da Faixa");
    rotulo(f, "VL_TAMANHO_FAIXA", "Tamanho da Faixa");
    rotulo(f, "PO_COMISSAO", "% Comissão");

    auto& g = IBQ_ConsultaComissaoGerada;
    struct Rotulo {
        const char* campo;
        const char* texto;
    };
    for (const Rotulo& r : {Rotulo{"DS_SERIE", "Série"}, Rotulo{"NO_DOCUMENTO", "Documento"}, Rotulo{"DT_EMISSAO", "Emissão"},
                            Rotulo{"NM_CLIENTE", "Cliente"}, Rotulo{"ST_IRRF", "Tem IRRF (S/N)"},
                            Rotulo{"DT_CREDITO", "Data Crédito"}, Rotulo{"ST_RECEBIMENTO", "Recebido (S/N)"},
                            Rotulo{"ST_ENTREGA", "Entregue (S/N)"}, Rotulo{"ID_COMISSAO_GERADA", "Protocolo Comissão Gerada"},
                            Rotulo{"ST_CANCELADA", "Situação Cancelada (S/N)"}, Rotulo{"ST_PAGAR", "Pagar Comissão (S/N)"}})
        rotulo(g, r.campo, r.texto);
    for (const char* campo : {"DT_EMISSAO", "DT_CREDITO"})
        formato(g, campo, "dd/mm/yyyy");
    for (const char* campo : {"VL_OPERACAO", "VL_BASE_COMISSAO", "VL_COMISSAO"})
        formato(g, campo, "###,##0.00");
    formato(g, "PO_COMISSAO", "##0.00");
}
