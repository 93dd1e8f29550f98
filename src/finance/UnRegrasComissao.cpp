#include "finance/UnRegrasComissao.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"

using platform::ui::refuse;

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace finance {

namespace {

bool zero(const DataSet& ds, const char* campo)
{
    return ds.fieldByName(QString::fromLatin1(campo)).asDecimal() == platform::Decimal(0);
}

// The refusal of a change or delete of a paid adjustment; the number in
// front tells which of the two was tried.
[[noreturn]] void recusaAcertoPago(const DataSet& ds, const char* prefixo)
{
    refuse(QString::fromUtf8(prefixo) + QStringLiteral("Alteração / Exclusão não permitida, pois já foi\r")
               + QStringLiteral("gerada comissão deste documento.\r") + QStringLiteral("N° Protocolo: ")
               + txt(ds, "ID_COMISSAO_GERADA") + QStringLiteral("\r")
               + QStringLiteral("Se for necessário utilize o botão Cancelar Pagamento da Comissão"),
           Icon::Warning);
}

// --- commission adjustment ---------------------------------------------------

void depoisInserirAcerto(TDmDezeridi& dm, DataSet& ds)
{
    poe(ds, "TP_ACERTO", QStringLiteral("D"));
    poe(ds, "ST_IRRF", QStringLiteral("N"));
    // The company of the parameters, read again: another workstation may
    // have changed it.
    dm.IBQ_Parametros.close();
    dm.IBQ_Parametros.open();
    const int empresa = dm.IBQ_Parametros.eof() ? 0 : inteiro(dm.IBQ_Parametros, "ID_EMPRESA");
    if (empresa != 0)
        poe(ds, "ID_EMPRESA", empresa);
}

void antesGravarAcerto(DataSet& ds)
{
    if (!nulo(ds, "ID_COMISSAO_GERADA"))
        recusaAcertoPago(ds, "01 -");
    if (!nulo(ds, "ID_COMISSAO_ESTORNADA"))
        refuse(QStringLiteral("Não permite alteração pois este é um estorno de comissão antecipada."), Icon::Warning);
}

void antesExcluirAcerto(DataSet& ds)
{
    if (!nulo(ds, "ID_COMISSAO_GERADA"))
        recusaAcertoPago(ds, "02- ");
    if (!nulo(ds, "ID_COMISSAO_ESTORNADA"))
        refuse(QStringLiteral("Não permite a exclusão pois este é um estorno de comissão antecipada."), Icon::Warning);
    if (platform::db::exists(shared::mainConnection().IBTransaction,
                             QStringLiteral(" select 1 from mov_comissao where id_acerto_comissao = :id and id_comissao_gerada is not null"),
                             {{"id", inteiro(ds, "ID_ACERTO_COMISSAO")}}))
        refuse(QStringLiteral("Não é possivel excluir este registro pois já foram gerados pagamentos deste acerto de "
                              "comissão."),
               Icon::Warning);
    // The movements are deleted by the adjustment's delete statement
    // (SP_EXCLUI_ACERTO_COMISSAO) when the delete is applied: deleting them
    // here would leave them deleted, pending in the transaction, if the
    // adjustment's own delete then failed.
}

// --- other settings ----------------------------------------------------------

void antesGravarCondPagto(DataSet& ds)
{
    if (zero(ds, "PO_COMISSAO"))
        refuse(QStringLiteral("Informe a Comissão do ") + NomeCategoriaPessoa(QStringLiteral("Vendedor")), Icon::Warning);
}

void antesGravarPorVendedor(DataSet& ds)
{
    if (inteiro(ds, "ID_EMPRESA") == 0)
        refuse(QStringLiteral("Informe a Nossa Zodurad"), Icon::Error);
    if (inteiro(ds, "ID_VENDEDOR") == 0)
        refuse(QStringLiteral("Informe o Vendedor"), Icon::Error);
    if (zero(ds, "PO_COMISSAO"))
        refuse(QStringLiteral("Informe a % Comissão"), Icon::Error);
}

void antesGravarFaixaEscalonamento(TDmDezeridi& dm, DataSet& ds)
{
    // The start of a band is derived from the ends of the table's bands
    // when the band form closes; until then it is kept at 0.
    poe(ds, "VL_FAIXA_VALOR", QVariant::fromValue(platform::Decimal(0)));
    if (ds.state() == DataSetState::Insert)
        poe(ds, "ID_COMISSAO_ESCALONAMENTO",
            dm.IBQ_TAB_COMISSAO_ESCALONAMENTO.fieldByName(QStringLiteral("ID_COMISSAO_ESCALONAMENTO")).value());
    if (zero(ds, "VL_FAIXA_VALOR_FINAL"))
        refuse(QStringLiteral("Informe o valor final da faixa"), Icon::Error);
}

}  // namespace

void InstalaRegrasComissao(TDmDezeridi& dm)
{
    dm.IBQ_AcertoComissao.AfterInsert = [&dm](DataSet& ds) { depoisInserirAcerto(dm, ds); };
    dm.IBQ_AcertoComissao.BeforePost = antesGravarAcerto;
    dm.IBQ_AcertoComissao.BeforeDelete = antesExcluirAcerto;
    dm.IBQ_Comissao_Cond_Pagto.BeforePost = antesGravarCondPagto;
    dm.IBQ_TAB_COMISSAO_POR_VENDEDOR.BeforePost = antesGravarPorVendedor;
    dm.IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX.BeforePost = [&dm](DataSet& ds) { antesGravarFaixaEscalonamento(dm, ds); };
}

}  // namespace finance
