// "Imprimir" (Alt+I, also "Arquivar" and "Reimprimir"): the form hands its
// state to commercial::ImprimeDocumento and shows the outcome.
#include "commercial/UnDespachoImpressao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/Application.h"

#include <QPushButton>
#include <QTabWidget>

void TfrmNFComercio::ligaImpressao()
{
    connect(btnImprimir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImprimirClick(); }); });
}

void TfrmNFComercio::btnImprimirClick()
{
    if (imprimindo)
        return;
    platform::db::DataSet& nf = cabecalho();
    if (!nf.active() || nf.isEmpty())
        return;
    itAcaoNfe = QStringLiteral("imprimir");
    ImprimirDANFECancelamento = true;
    commercial::ContextoImpressao ctx;
    ctx.acao = controle_->botoes.imprimir;
    const QVariant anterior = nf.oldValue(QStringLiteral("ID_ST_NF"));
    ctx.situacaoAnterior = anterior.isValid() ? anterior.toInt() : nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger();
    ctx.bImprimirDocAux = bImprimirDocAux;
    ctx.bShowImprimirDocAux = bShowImprimirDocAux;
    ctx.modelodoc = modelodoc;
    ctx.abaPrincipalAtiva = pc->currentIndex() == 0;
    ctx.codusuario = controle_->codusuario;
    ctx.boletoHabilitado = btnImprimirBoleto && btnImprimirBoleto->isEnabled();
    commercial::DefineImpressaoAuxiliar(bImprimirDocAux);

    commercial::TelaImpressao tela;
    tela.inicio = [this] {
        imprimindo = true;
        btnImprimir->setEnabled(false);
    };
    tela.ativaAbaPrincipal = [this] {
        atalho_ = true;
        pc->setCurrentIndex(0);
        atalho_ = false;
    };
    tela.habilitaBotoes = [this](bool v) { mostraBarra(v); };
    tela.statusBotoes = [this](int st) { StatusBotoes(st); };
    tela.desabilitaEdicaoLinhas = [this] { HabilitaBotoesDetalhe(); };
    tela.configuraTelaNatureza = [this] { ConfiguraTelaNatureza(); };
    // The toolbar's refresh: the print wrote to the row itself (its number,
    // its commission mark), and a later save matches what is read here.
    tela.atualiza = [this] {
        if (platform::db::DataSet& nf = cabecalho();
            nf.active() && !nf.isEmpty() && nf.state() == platform::db::DataSetState::Browse)
            nf.refreshRecord();
        binder_->refresh();
        CaptionForm();
    };
    tela.fim = [this] {
        btnImprimir->setEnabled(true);
        bImprimirDocAux = false;
        bShowImprimirDocAux = false;
        imprimindo = false;
        binder_->refresh();
        CaptionForm();
        StatusBotoes(0);
    };
    const auto calcular = [this] { return executaCalculo(); };
    const commercial::ResultadoImpressao r = commercial::ImprimeDocumento(*dmProdutos, *controle_, ctx, calcular, tela);
    estadoImpressao = r.estado;
    modelodoc = r.estado.modelodoc;
}
