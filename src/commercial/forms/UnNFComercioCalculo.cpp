// "Calcular Documento" / "Recalcular Documento" of the operation form: the
// button and Alt+C run commercial::CalcularDocumento on the document shown;
// the form saves its pending edits first and shows the result afterwards.

#include "commercial/forms/UnNFComercio.h"

#include "commercial/UnCalculoOperacao.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnProgresso.h"
#include "shell/forms/Application.h"

#include <QPushButton>
#include <QTabWidget>

void TfrmNFComercio::montaCalculo()
{
    connect(btnCalcular, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnCalcularClick(); }); });
}

void TfrmNFComercio::btnCalcularClick() { executaCalculo(); }

commercial::FimAcao TfrmNFComercio::executaCalculo()
{
    controle_->SalvaEdicoesPendentes();
    const int id = cabecalho().isEmpty() ? 0 : cabecalho().fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    if (id == 0) {
        bBotaoGerarParcelas = false;
        return commercial::FimAcao::Concluida;
    }
    commercial::ContextoCalculoDocumento ctx;
    ctx.idNfComercio = id;
    ctx.recalcular = btnCalcular->text() == QLatin1String("Recalcular Documento");
    ctx.bBotaoGerarParcelas = bBotaoGerarParcelas;
    ctx.idUsuario = controle_->codusuario;
    ctx.idNatOperacaoControle = it_iID_NAT_OPERACAO_CONTROLE_ALTERACAO;
    ctx.idTpMovEstoqueControle = it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO;
    ctx.dDataPrimeiraParc = valoresDocumento.dDataPrimeiraParc;
    // The installments' settings remembered for this document go to the
    // financial step, which updates those it finds changed.
    finance::ParcelasLembradas lembradas;
    lembradas.idParcCliente = valoresDocumento.idParcCliente;
    lembradas.idParcEmpresa = valoresDocumento.idParcEmpresa;
    lembradas.dParcDtEmissao = valoresDocumento.dParcDtEmissao;
    lembradas.dDataPrimeiraParc = valoresDocumento.dDataPrimeiraParc;
    lembradas.sStFreteParc = valoresDocumento.sStFreteParc;
    lembradas.sStImpostosAntec = valoresDocumento.sStImpostosAntec;
    lembradas.cValorPrimeiraParc = valoresDocumento.cValorPrimeiraParc;
    lembradas.idParcFormaPagto = valoresDocumento.idParcFormaPagto;
    lembradas.idParcContaCobranca = valoresDocumento.idParcContaCobranca;
    lembradas.Mudou_Plano_Pagto = Mudou_Plano_Pagto;
    ctx.parcelasLembradas = &lembradas;
    bLogAlteracao = false;
    if (!bBotaoGerarParcelas && pc->currentIndex() != 0) {
        atalho_ = true;
        pc->setCurrentIndex(0);
        atalho_ = false;
        mostraBarra(true);
    }
    MostraProgresso();
    IniciaProgresso(QStringLiteral("Calculando o documento"), windowTitle(), QString(), 0, 45);
    const commercial::ResultadoAcao r = commercial::CalcularDocumento(ctx, [this, id](commercial::FimAcao) {
        FechaProgresso();
        bBotaoGerarParcelas = false;
        bLogAlteracao = true;
        habilitaGradeItens(true);
        // Show what the calculation left (or the document as it was).
        platform::db::DataSet& cab = cabecalho();
        if (cab.isOpen() && !cab.isEmpty()
            && cab.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() == id)
            cab.refreshRecord();
        ConfiguraTelaNatureza();
        // The totals and the situation the calculation wrote show at once.
        binder_->refresh();
    });
    sRetorno = ctx.sRetorno;
    valoresDocumento.idParcCliente = lembradas.idParcCliente;
    valoresDocumento.idParcEmpresa = lembradas.idParcEmpresa;
    valoresDocumento.dParcDtEmissao = lembradas.dParcDtEmissao;
    valoresDocumento.dDataPrimeiraParc = lembradas.dDataPrimeiraParc;
    valoresDocumento.sStFreteParc = lembradas.sStFreteParc;
    valoresDocumento.sStImpostosAntec = lembradas.sStImpostosAntec;
    valoresDocumento.cValorPrimeiraParc = lembradas.cValorPrimeiraParc;
    valoresDocumento.idParcFormaPagto = lembradas.idParcFormaPagto;
    valoresDocumento.idParcContaCobranca = lembradas.idParcContaCobranca;
    Mudou_Plano_Pagto = lembradas.Mudou_Plano_Pagto;
    it_iID_NAT_OPERACAO_CONTROLE_ALTERACAO = ctx.idNatOperacaoControle;
    it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO = ctx.idTpMovEstoqueControle;
    return r.fim;
}
