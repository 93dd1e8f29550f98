// The operation form's transport actions: "Gerar / Consultar MDF-e" (tab 7),
// "Gerar / Consultar CT-e", "Alterar / Copiar o Nº do Evento", "Alterar o
// Transportador e Placa do Veículo" and "Consultar Registro de Pesagem"
// (tab 8). The rules are commercial::UnDocumentosTransporteOperacao.

#include "commercial/UnDespachoImpressao.h"
#include "shared/UnDatas.h"
#include "commercial/UnDocumentosTransporteOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnValoresOperacao.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace commercial::forms::componentes;

void TfrmNFComercio::montaDocumentosTransporte(QWidget* abaComercial, QWidget* abaAdicionais)
{
    btnGerarMDFe = botao("btnGerarMDFe", QStringLiteral("Gerar / Consultar MDF-e"));
    auto* mdfe = new QGroupBox(QStringLiteral("MDF-e"));
    mdfe->setObjectName(QStringLiteral("grpMDFe"));
    auto* gm = new QGridLayout(mdfe);
    gm->addWidget(btnGerarMDFe, 0, 0);
    gm->setColumnStretch(1, 1);
    poeNaPagina(abaComercial, mdfe);

    dbNrViagem = edit("dbNrViagem");
    dbNrViagem->setReadOnly(true);
    dbNrViagem->setFocusPolicy(Qt::NoFocus);
    binder_->bind(dbNrViagem, QStringLiteral("ID_ATUALIZA_KIT"));
    btAlterarViagem = botao("btAlterarViagem", QStringLiteral("Alterar / Copiar o Nº do Evento"));
    tbnAlterarPlacaVeiculo = botao("tbnAlterarPlacaVeiculo", QStringLiteral("Alterar o Transportador e Placa do Veículo"));
    BitBtn14 = botao("BitBtn14", QStringLiteral("Gerar / Consultar CT-e"));
    btnConsultarRegistroPesagem = botao("btnConsultarRegistroPesagem", QStringLiteral("Consultar Registro de Pesagem"));
    auto* transporte = new QGroupBox(QStringLiteral("Transporte"));
    transporte->setObjectName(QStringLiteral("grpTransporte"));
    auto* gt = new QGridLayout(transporte);
    auto* evento = new QFormLayout;
    evento->addRow(QStringLiteral("Nº do Evento"), dbNrViagem);
    gt->addLayout(evento, 0, 0);
    gt->addWidget(btAlterarViagem, 0, 1);
    gt->addWidget(tbnAlterarPlacaVeiculo, 1, 0);
    gt->addWidget(BitBtn14, 1, 1);
    gt->addWidget(btnConsultarRegistroPesagem, 2, 0);
    gt->setColumnStretch(2, 1);
    poeNaPagina(abaAdicionais, transporte);

    connect(btnGerarMDFe, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGerarMDFeClick(); }); });
    connect(btAlterarViagem, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btAlterarViagemClick(); }); });
    connect(tbnAlterarPlacaVeiculo, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { tbnAlterarPlacaVeiculoClick(); }); });
    connect(BitBtn14, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn14Click(); }); });
    connect(btnConsultarRegistroPesagem, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnConsultarRegistroPesagemClick(); }); });
}

void TfrmNFComercio::btnConsultarRegistroPesagemClick()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    const int pesagem = RetornaPesagemOperacao(id);
    if (pesagem == 0)
        platform::ui::refuse(QStringLiteral("Não foi encontrado o Registro de Pesagem desta operação"), platform::ui::Icon::Error);
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->AbreRegistro(QStringLiteral("TfrmRegistroPesagem"), QStringLiteral("id_pesagem"), pesagem, false);
}

void TfrmNFComercio::atualizaRegistroTransporte()
{
    platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    if (nf.state() == platform::db::DataSetState::Browse)
        nf.refreshRecord();
    binder_->refresh();
}

void TfrmNFComercio::BitBtn14Click()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    fiscal::DecisoesCalculo decisoes;
    if (!commercial::ValidaGeracaoCTe(id))
        commercial::GeraCTeDocumento(id, decisoes, shared::hoje());
}

void TfrmNFComercio::btnGerarMDFeClick()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    fiscal::DecisoesCalculo decisoes;
    if (commercial::ValidaGeracaoMDFe(id, decisoes))
        return;
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (mw && mw->VerificaFormAtivo(QStringLiteral("TfrmManifestoDocEletronico"), QStringLiteral("frmManifestoDocEletronico")))
        platform::ui::refuse(QStringLiteral("Feche a tela de MDF-e antes de gerar um novo MDF-e"), platform::ui::Icon::Error);
    commercial::GeraMDFeDocumento(id, shared::agoraEmpresa());
}

void TfrmNFComercio::btAlterarViagemClick()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    const platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    commercial::AbreTelaOperacao(QStringLiteral("TfrmAlterarNrViagem"),
                                 {{QStringLiteral("idNfComercio"), id},
                                  {QStringLiteral("nrEvento"), campoInteiro(nf, "ID_ATUALIZA_KIT")}},
                                 true);
    atualizaRegistroTransporte();
}

void TfrmNFComercio::tbnAlterarPlacaVeiculoClick()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    const platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    commercial::AbreTelaOperacao(QStringLiteral("TfrmAlterarPlacaVeiculoNF"),
                                 {{QStringLiteral("it_idNfComercio"), id},
                                  {QStringLiteral("it_iidTransportadorAntigo"), campoInteiro(nf, "ID_TRANSPORTADORA")}},
                                 true);
    atualizaRegistroTransporte();
}
