#include "commercial/UnRegrasTransporte.h"
#include "shared/UnDatas.h"
#include "fiscal/UnTextoXML.h"
#include "platform/db/Campos.h"

#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValidaDocumento.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresNatureza.h"

#include <QDate>
#include <QTime>

using platform::Decimal;
using platform::db::DataSet;
using platform::ui::Icon;

namespace commercial {

namespace {

TelaCTe* g_telaCTe = nullptr;
TelaMDFe* g_telaMDFe = nullptr;

TelaCTe& telaCTe()
{
    static TelaCTe nenhuma;
    return g_telaCTe ? *g_telaCTe : nenhuma;
}

TelaMDFe& telaMDFe()
{
    static TelaMDFe nenhuma;
    return g_telaMDFe ? *g_telaMDFe : nenhuma;
}

// The time of day to the second, as the documents keep it ("hh:mm:ss").
QTime horaTransporte()
{
    const QTime agora = shared::agoraEmpresa().time();
    return QTime(agora.hour(), agora.minute(), agora.second());
}

bool brancoTransporte(const DataSet& ds, const char* campo) { return txt(ds, campo).trimmed().isEmpty(); }

void recusaErroTransporte(const char* texto) { platform::ui::refuse(QString::fromUtf8(texto), Icon::Error); }
void recusaAvisoTransporte(const char* texto) { platform::ui::refuse(QString::fromUtf8(texto), Icon::Warning); }

// ---- CT-e ------------------------------------------------------------------

void cteDepoisInserir(DataSet& ds)
{
    poe(ds, "ID_ST_CTE", 1);
    telaCTe().mostraSituacao(1);
    poe(ds, "DT_EMISSAO_CTE", shared::hoje());
    poe(ds, "ID_PAPEL_TOMADOR_SERV", -447);
}

void cteAntesGravar(DataSet& ds)
{
    if (inteiro(ds, "ID_EMPRESA_CTE") == 0)
        recusaErroTransporte("Informe o Emitente do CT-e");
    if (nulo(ds, "DT_EMISSAO_CTE"))
        recusaErroTransporte("Informe a data de Emissão do CT-e");
    if (inteiro(ds, "ID_REMETENTE_CTE") == 0)
        recusaErroTransporte("Informe o Remetente do CT-e");
    if (inteiro(ds, "ID_DESTINATARIO_CTE") == 0)
        recusaErroTransporte("Informe o Destinatário do CT-e");
    if (inteiro(ds, "ID_NAT_OPERACAO_CTE") == 0)
        recusaErroTransporte("Informe a Natureza de Operação do CT-e");
    telaCTe().mostraValorFrete();
}

void cteAntesExcluir(DataSet& ds)
{
    if (inteiro(ds, "ID_ST_CTE") != 1)
        recusaErroTransporte("Só é permitida a exclusão de documentos com a Situação ABERTO");
}

// ---- freight bills received from carriers -----------------------------------

void conhecimentoDepoisInserir(DataSet& ds)
{
    poe(ds, "DT_EMISSAO", shared::hoje());
    poe(ds, "DT_INCLUSAO", shared::hoje());
    poe(ds, "HR_EMISSAO", horaTransporte());
    poe(ds, "ST_FRETE_PAGO", QStringLiteral("N"));
    poe(ds, "ST_REDESPACHO_PAGO", QStringLiteral("N"));
}

void conhecimentoAntesGravar(DataSet& ds)
{
    if (inteiro(ds, "ID_EMPRESA") == 0)
        recusaErroTransporte("Informe a Nossa Zodurad");
    if (inteiro(ds, "ID_TRANSPORTADORA") == 0)
        recusaErroTransporte("Informe a Transportadora");
    if (inteiro(ds, "ID_NAT_OPERACAO") == 0)
        recusaErroTransporte("Informe a Natureza da Operação");
    if (brancoTransporte(ds, "NO_CHV_CTE"))
        recusaErroTransporte("Informe a Chave do CT-e");
    // 44 digits whose last is the check digit, typed or pasted.
    if (!ChaveAcessoValida(txt(ds, "NO_CHV_CTE").trimmed()))
        recusaErroTransporte("A Chave do CT-e não é válida");
    if (brancoTransporte(ds, "DS_SERIE_CT"))
        recusaErroTransporte("Informe a Série CT");
    if (brancoTransporte(ds, "NO_CT"))
        recusaErroTransporte("Informe o Nº CT");
    if (nulo(ds, "DT_EMISSAO"))
        recusaErroTransporte("Informe a Data Emissão");
    if (nulo(ds, "DT_AQUISICAO_PRESTACAO"))
        recusaErroTransporte("Informe a Data Aquisição/Prestação");
    if (inteiro(ds, "ID_REMETENTE") == 0)
        recusaErroTransporte("Informe o Remetente");
    if (inteiro(ds, "ID_DESTINATARIO") == 0)
        recusaErroTransporte("Informe o Destinatário");
    if (nulo(ds, "ID_TP_FRETE"))
        recusaErroTransporte("Informe o Tipo de Frete");
    if (valor(ds, "VL_LIQ_FRETE").isZero())
        recusaErroTransporte("Informe o Valor do Frete");
    if (brancoTransporte(ds, "CD_CST_ICMS"))
        recusaErroTransporte("Informe o CST");
    if (nulo(ds, "PO_ALIQ_ICMS"))
        recusaErroTransporte("Informe a Aliq. ICMS");
    if (nulo(ds, "DT_VENCTO"))
        recusaErroTransporte("Informe o Vencimento");

    const Decimal frete = valor(ds, "VL_LIQ_FRETE");
    const Decimal aliquota = valor(ds, "PO_ALIQ_ICMS");
    poe(ds, "VL_SERVICO", QVariant::fromValue(frete));
    if (!aliquota.isZero()) {
        poe(ds, "VL_BC_ICMS", QVariant::fromValue(frete));
        poe(ds, "VL_ICMS", QVariant::fromValue(frete * aliquota / Decimal(100)));
    } else {
        poe(ds, "VL_BC_ICMS", QVariant::fromValue(Decimal(0)));
        poe(ds, "VL_ICMS", QVariant::fromValue(Decimal(0)));
    }
}

void conhecimentoAntesExcluir(DataSet& ds)
{
    if (ExisteFinanceiroCTe(inteiro(ds, "ID_C_TRANSPORTE")) != 0)
        recusaErroTransporte("Não permite excluir este CT-e pois existe Movimento Financeiro vinculado. Para excluir este CT-e "
                             "exclua antes o Movimento Financeiro.");
}

// ---- MDF-e -----------------------------------------------------------------

void mdfDepoisInserir(DataSet& ds)
{
    poe(ds, "ID_ST_MDF", 1);
    telaMDFe().mostraSituacao(1);
    poe(ds, "DT_EMISSAO_MDF", shared::hoje());
    poe(ds, "HR_EMISSAO_MDF", horaTransporte());
    poe(ds, "DT_PREV_VIAGEM", shared::hoje());
    poe(ds, "HR_PREV_VIAGEM", horaTransporte());
    const int empresa = RetornaEmpresaPadrao();
    poe(ds, "ID_EMPRESA", empresa > 0 ? QVariant(empresa) : QVariant());
    PreencheEmitenteMDFe(ds);
    telaMDFe().focaEmpresa();
}

void mdfAntesGravar(DataSet& ds)
{
    if (inteiro(ds, "ID_EMPRESA") == 0 || brancoTransporte(ds, "SG_ESTADO_EMIT")) {
        telaMDFe().focaEmpresa();
        recusaErroTransporte("Faltou informar o Emitente.");
    }
    if (inteiro(ds, "ID_VEICULO") == 0) {
        telaMDFe().focaPlacaVeiculo();
        recusaErroTransporte("Faltou informar o Veículo. Pode usar provisoriamente o veículo XXX0000.");
    }
}

void mdfAntesExcluir(DataSet& ds)
{
    if (inteiro(ds, "ID_ST_MDF") != 1)
        recusaAvisoTransporte("Permite excluir apenas documentos com a situação ABERTO");
}

// ---- vehicles and trailers ---------------------------------------------------

// The plate is kept in capitals.
void placaTransporte(DataSet& ds)
{
    const QString placa = txt(ds, "DS_PLACA_VEICULO");
    if (PlacaVeiculoInvalida(placa))
        recusaAvisoTransporte("Placa inválida");
    if (placa != placa.toUpper())
        poe(ds, "DS_PLACA_VEICULO", placa.toUpper());
}

// The system's own rows (negative keys) are installation data.
void veiculoAntesExcluir(DataSet& ds)
{
    if (inteiro(ds, "ID_VEICULO") < 0)
        recusaAvisoTransporte("Alteração não permitida. Este registro é apenas para uso interno do sistema.");
}

void veiculoAntesGravar(DataSet& ds)
{
    if (inteiro(ds, "ID_VEICULO") < 0)
        recusaAvisoTransporte("Alteração não permitida. Este registro é apenas para uso interno do sistema.");
    if (inteiro(ds, "ID_TIPO_RODADO") == 0)
        recusaAvisoTransporte("Informe o Tipo de Rodado");
    if (inteiro(ds, "ID_TIPO_CARROCERIA") == 0)
        recusaAvisoTransporte("Informe o Tipo de Carroceria");
    if (brancoTransporte(ds, "SG_ESTADO_LICENCIADO"))
        recusaAvisoTransporte("Informe a UF do Veículo");
    placaTransporte(ds);
}

void reboqueAntesGravar(DataSet& ds)
{
    if (inteiro(ds, "ID_TIPO_CARROCERIA") == 0)
        recusaAvisoTransporte("Informe o Tipo de Carroceria");
    if (inteiro(ds, "ID_TP_PROPRIETARIO") == 0)
        recusaAvisoTransporte("Informe o Tipo de Proprietário");
    if (brancoTransporte(ds, "SG_ESTADO_LICENCIADO"))
        recusaAvisoTransporte("Informe a UF do Veículo");
    placaTransporte(ds);
}

}  // namespace

void setTelaCTe(TelaCTe* tela) { g_telaCTe = tela; }
void setTelaMDFe(TelaMDFe* tela) { g_telaMDFe = tela; }

void PreencheEmitenteMDFe(DataSet& mdf)
{
    const int empresa = inteiro(mdf, "ID_EMPRESA");
    if (empresa <= 0)
        return;
    platform::db::Rows endereco = platform::db::firstRow(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select first 1 e.ID_END_PESSOA, e.ID_CIDADE, c.SG_ESTADO from CAD_END_PESSOA e "
                       "join TAB_CIDADE c on c.ID_CIDADE = e.ID_CIDADE "
                       "where e.ID_PESSOA = :empresa and e.ST_FATURA = 'S' order by e.ID_END_PESSOA"),
        {{"empresa", empresa}});
    if (endereco.eof())
        return;
    telaMDFe().mostraEmpresa(empresa);
    const QString estado = endereco["SG_ESTADO"].asString().trimmed();
    poe(mdf, "SG_ESTADO_EMIT", estado);
    poe(mdf, "SG_ESTADO_INI", estado);
    poe(mdf, "ID_CIDADE_CARREGAMENTO", endereco["ID_CIDADE"].asInteger());
    poe(mdf, "ID_END_PESSOA_EMIT", endereco["ID_END_PESSOA"].asInteger());
}

void InstalaRegrasTransporte(TdmProdutos& dm)
{
    dm.IBQ_MOV_CTE.AfterInsert = cteDepoisInserir;
    dm.IBQ_MOV_CTE.BeforePost = cteAntesGravar;
    dm.IBQ_MOV_CTE.BeforeDelete = cteAntesExcluir;
    // The row with its linked NF-e and return rows in one statement.
    dm.IBQ_MOV_CTE.setDeleteSql(QStringLiteral("execute procedure SP_EXCLUI_CTE :OLD_ID_CTE"));
    dm.IBQ_Mov_c_Transporte.AfterInsert = conhecimentoDepoisInserir;
    dm.IBQ_Mov_c_Transporte.BeforePost = conhecimentoAntesGravar;
    dm.IBQ_Mov_c_Transporte.BeforeDelete = conhecimentoAntesExcluir;
    dm.IBQ_MOV_MDF.AfterInsert = mdfDepoisInserir;
    dm.IBQ_MOV_MDF.BeforePost = mdfAntesGravar;
    dm.IBQ_MOV_MDF.BeforeDelete = mdfAntesExcluir;
    // The row, its linked documents, CIOT and drivers, and the unlinking of
    // its electronic records in one statement.
    dm.IBQ_MOV_MDF.setDeleteSql(QStringLiteral("execute procedure SP_EXCLUI_MDF :OLD_ID_MDF"));
    dm.IBQ_CAD_VEICULO.BeforePost = veiculoAntesGravar;
    dm.IBQ_CAD_VEICULO.BeforeDelete = veiculoAntesExcluir;
    dm.IBQ_CAD_VEICULO_REBOQUE.BeforePost = reboqueAntesGravar;
}

}  // namespace commercial
