// "Copiar Documento" and "Alterar Integridade" of the operation form. The
// rules are commercial::UnCopiaDocumento; the dialog is TfrmDuplicaDocumento.
#include "commercial/forms/UnNFComercio.h"
#include "shared/UnDatas.h"

#include "commercial/UnCopiaDocumento.h"
#include "commercial/forms/UnDuplicaDocumento.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QDate>
#include <QPushButton>
#include <QTabWidget>

using commercial::Aba;
using namespace commercial::forms::componentes;

void TfrmNFComercio::ligaCopia()
{
    connect(btnCopiarDocumento, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { BtnDuplicarLancamentoClick(); }); });
    connect(btnAlterarIntegridade, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnAlterarIntegridadeClick(); }); });
}

void TfrmNFComercio::BtnDuplicarLancamentoClick()
{
    atalho_ = true;
    pc->setCurrentIndex(0);
    atalho_ = false;
    controle_->paginaAtual = Aba::Principal;
    mostraBarra(true);
    it_bCancelarAcaoImprimirAutomatico = false;

    // What is being edited is saved first: an item being added without a
    // product is dropped, any other line saved, then the header.
    if (emEdicao(dmProdutos->IBQ_NF_Comercio_Item)
        && dmProdutos->IBQ_NF_Comercio_Item.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() == 0
        && dmProdutos->IBQ_NF_Comercio_Item.state() == platform::db::DataSetState::Insert)
        descartaLinha(Aba::Itens);
    for (Aba aba : {Aba::InfTecnicas, Aba::Itens, Aba::Parcelas, Aba::Servicos})
        if (linhaPendente(aba))
            salvaLinha(aba);
    binder_->commitAll();
    salvaBarra();

    const int id = operacaoMostrada();
    if (id == 0)
        return;
    const commercial::PreparacaoCopia preparo =
        commercial::PreparaCopiaDocumento(commercial::transacaoTelas(), id, shared::hoje());

    TfrmDuplicaDocumento dialogo(this);
    dialogo.ID_NF = id;
    dialogo.usuario = controle_->codusuario;
    dialogo.aplicaPreparacao(preparo);
    if (!preparo.avisoJaCopiado.isEmpty())
        platform::ui::showWarning(preparo.avisoJaCopiado);
    platform::ui::execDialog(dialogo);
    if (!dialogo.copiou)
        return;

    // The form shows the copy.
    it_bCancelarAcaoImprimirAutomatico = true;
    ExecutaFiltroSQL(commercial::FiltroCabecalho{}.e(commercial::ColunaFiltro::IdNfComercio, dialogo.ID_PROXIMA_NF));
    controle_->iIdNfComercio = dialogo.ID_PROXIMA_NF;
    TelaNFComercio::iIdNfComercio = dialogo.ID_PROXIMA_NF;
    carregaNaturezas();
    binder_->refresh();
    CaptionForm();
    StatusBotoes(1);
    if (preparo.imprimirAposCopiar)
        btnImprimirClick();
}

void TfrmNFComercio::btnAlterarIntegridadeClick()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    binder_->commitAll();
    salvaBarra();
    commercial::AlteraIntegridadeDocumento(id, controle_->codusuario);
    if (cabecalho().state() == platform::db::DataSetState::Browse)
        cabecalho().refreshRecord();
    binder_->refresh();
    mostraMarcasControle();
}
